#include "content/Content.h"

#include "content/scenes/PlayerInfoScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/playerinfo/World.h"
#include "content/templates/CreatureTemplates.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/WorldItemTemplates.h"

namespace content {

void RegisterAll() {
    RegisterHudTemplates();
    RegisterWorldItemTemplates();
    RegisterCreatureTemplates();
    RegisterPlayerInfoScene();
    RegisterStartScene();
    playerinfo::RegisterWorldTemplates();
}

}  // namespace content
