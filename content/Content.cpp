#include "content/Content.h"

#include "content/scenes/PlayerInfoScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/playerinfo/World.h"
#include "content/templates/BagItemTemplates.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/GatheringTemplates.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/WeatherTemplates.h"
#include "content/templates/WorldItemTemplates.h"

namespace content {

void RegisterAll() {
    RegisterHudTemplates();
    RegisterBagItemTemplates();
    RegisterWorldItemTemplates();
    RegisterCarTemplates();
    RegisterWeatherTemplates();
    RegisterGatheringTemplates();
    RegisterPlayerInfoScene();
    RegisterStartScene();
    playerinfo::RegisterWorldTemplates();
}

}  // namespace content
