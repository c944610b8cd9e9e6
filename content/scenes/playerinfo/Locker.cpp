#include "content/scenes/playerinfo/Locker.h"

#include "engine/GameObject.h"
#include "inventory/UILockerDirector.h"

namespace content::playerinfo {

void BuildLocker() {
    engine::GameObject::Create("UILockerDirector")->AddComponent<UILockerDirector>();
}

}  // namespace content::playerinfo
