#include "content/scenes/PlayerInfoScene.h"

#include "content/scenes/playerinfo/Hud.h"
#include "content/scenes/playerinfo/Navigation.h"
#include "content/scenes/playerinfo/Player.h"
#include "content/scenes/playerinfo/World.h"
#include "content/scenes/playerinfo/WorldItems.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ui/UIShamLoadingDirector.h"

namespace content {

void BuildPlayerInfoScene() {
    playerinfo::BuildNavigation();
    playerinfo::BuildWorld();
    playerinfo::BuildHud();
    playerinfo::BuildPlayer();
    playerinfo::PlacePlayerAtStart();
    playerinfo::BuildWorldItems();
    // Made after the HUD director so that it starts after it.
    engine::GameObject::Create("UIShamLoadingDirector")->AddComponent<UIShamLoadingDirector>();
}

void RegisterPlayerInfoScene() {
    engine::SceneManager::RegisterScene("PlayerInfo", BuildPlayerInfoScene);
}

}  // namespace content
