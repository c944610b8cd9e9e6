/*
 * Fills the play scene by calling one builder per part in a fixed order, and gives that function
 * to the scene manager under a name. The builders get no arguments and hand nothing back here.
 * Where one needs an earlier part, as the bag screen and the pause settings do, it finds that part
 * among the objects already in the scene.
 */
#include "content/scenes/PlayerInfoScene.h"

#include "content/scenes/Settings.h"
#include "content/scenes/playerinfo/BagScreen.h"
#include "content/scenes/playerinfo/Campfire.h"
#include "content/scenes/playerinfo/Cars.h"
#include "content/scenes/playerinfo/Creatures.h"
#include "content/scenes/playerinfo/DebugTools.h"
#include "content/scenes/playerinfo/Gathering.h"
#include "content/scenes/playerinfo/Handbook.h"
#include "content/scenes/playerinfo/HeldItems.h"
#include "content/scenes/playerinfo/Hud.h"
#include "content/scenes/playerinfo/Installations.h"
#include "content/scenes/playerinfo/Locker.h"
#include "content/scenes/playerinfo/Map.h"
#include "content/scenes/playerinfo/Navigation.h"
#include "content/scenes/playerinfo/Notebook.h"
#include "content/scenes/playerinfo/Npcs.h"
#include "content/scenes/playerinfo/Player.h"
#include "content/scenes/playerinfo/Resolve.h"
#include "content/scenes/playerinfo/Saving.h"
#include "content/scenes/playerinfo/Weather.h"
#include "content/scenes/playerinfo/World.h"
#include "content/scenes/playerinfo/WorldItems.h"
#include "engine/SceneManager.h"

namespace content {

void BuildPlayerInfoScene() {
    playerinfo::BuildNavigation();
    playerinfo::BuildWorld();
    playerinfo::BuildHud();
    playerinfo::BuildInstallations();
    // Looks up `Canvas-bag` and the shortcut bar by path, so it must come after the HUD; without
    // them it logs warnings and leaves the bag screen out.
    playerinfo::BuildBagScreen();
    playerinfo::BuildHandbook();
    playerinfo::BuildResolve();
    playerinfo::BuildCampfire();
    playerinfo::BuildLocker();
    playerinfo::BuildNotebook();
    playerinfo::BuildNPCScreen();
    playerinfo::BuildMap();
    // Reaches the menu canvas through the director `UIGameDirector`; if that is not there yet, it
    // returns without a settings panel.
    playerinfo::BuildPauseSettings();
    playerinfo::BuildPlayer();
    playerinfo::BuildWeather();
    playerinfo::BuildHeldItems();
    playerinfo::PlacePlayerAtStart();
    playerinfo::BuildWorldItems();
    playerinfo::BuildCreatures();
    playerinfo::BuildNPCs();
    playerinfo::BuildSaving();
    playerinfo::BuildGathering();
    playerinfo::BuildRecording();
    playerinfo::BuildDebugTools();
    playerinfo::BuildCars();
}

void RegisterPlayerInfoScene() {
    engine::SceneManager::RegisterScene("PlayerInfo", BuildPlayerInfoScene);
}

}  // namespace content
