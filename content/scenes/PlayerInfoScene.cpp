#include "content/scenes/PlayerInfoScene.h"

#include "content/scenes/playerinfo/Hud.h"
#include "content/scenes/playerinfo/Player.h"
#include "content/scenes/playerinfo/WorldItems.h"
#include "engine/SceneManager.h"

namespace content {

void BuildPlayerInfoScene() {
    playerinfo::BuildHud();
    playerinfo::BuildPlayer();
    playerinfo::BuildWorldItems();
}

void RegisterPlayerInfoScene() {
    engine::SceneManager::RegisterScene("PlayerInfo", BuildPlayerInfoScene);
}

}  // namespace content
