/*
 * Calls the registration functions of the interface, item, creature and other templates, then
 * those of the four scenes, and finishes with the world templates of the play scene. It holds no
 * state and has no guard against a second call, so calling it again runs every registration again.
 */
#include "content/Content.h"

#include "content/scenes/InterludeScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/PlayerInfoScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/playerinfo/World.h"
#include "content/templates/BagItemTemplates.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/CreatureTemplates.h"
#include "content/templates/GatheringTemplates.h"
#include "content/templates/HandbookTemplates.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/InstallTemplates.h"
#include "content/templates/NotebookTemplates.h"
#include "content/templates/NpcTemplates.h"
#include "content/templates/PlayerWeaponTemplates.h"
#include "content/templates/ResolveTemplates.h"
#include "content/templates/UiSounds.h"
#include "content/templates/WeatherTemplates.h"
#include "content/templates/WorldItemTemplates.h"

namespace content {

// The benchmarks that load the play scene call this after Engine::Reset and before LoadScene.
// Resources::Load can then find templates by path, as with kTreeNodePath.
void RegisterAll() {
    RegisterHudTemplates();
    RegisterUiSounds();
    RegisterBagItemTemplates();
    RegisterWorldItemTemplates();
    RegisterInstallTemplates();
    RegisterPlayerWeaponTemplates();
    RegisterCreatureTemplates();
    RegisterCarTemplates();
    RegisterWeatherTemplates();
    RegisterGatheringTemplates();
    RegisterHandbookTemplates();
    RegisterResolveTemplates();
    RegisterNotebookTemplates();
    RegisterNpcTemplates();
    RegisterPlayerInfoScene();
    RegisterStartScene();
    RegisterInterludeScene();
    RegisterLoadingScene();
    playerinfo::RegisterWorldTemplates();
}

}  // namespace content
