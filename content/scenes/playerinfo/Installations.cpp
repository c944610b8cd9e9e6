#include "content/scenes/playerinfo/Installations.h"

#include "engine/GameObject.h"
#include "world/InstallButton.h"

namespace content::playerinfo {

void BuildInstallations() {
    auto* actions = engine::GameObject::Find("/Canvas-main/ActionsWalking");
    auto* install = engine::GameObject::Find("/Canvas-main/ActionsWalking/InstallBtn");
    if (actions && install) actions->AddComponent<InstallButton>()->install = install;
}

}  // namespace content::playerinfo
