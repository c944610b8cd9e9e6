#include "content/scenes/PlayerInfoScene.h"

#include "content/scenes/playerinfo/Hud.h"
#include "content/scenes/playerinfo/Player.h"
#include "content/scenes/playerinfo/Saving.h"
#include "engine/SceneManager.h"

namespace content {

void BuildPlayerInfoScene() {
    playerinfo::BuildSaveDirector();
    playerinfo::BuildHud();
    playerinfo::BuildPlayer();
}

void RegisterPlayerInfoScene() {
    engine::SceneManager::RegisterScene("PlayerInfo", BuildPlayerInfoScene);
}

}  // namespace content
