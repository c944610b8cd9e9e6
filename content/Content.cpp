#include "content/Content.h"

#include "content/scenes/InterludeScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/PlayerInfoScene.h"
#include "content/scenes/StartScene.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/UiSounds.h"

namespace content {

void RegisterAll() {
    RegisterHudTemplates();
    RegisterUiSounds();
    RegisterPlayerInfoScene();
    RegisterStartScene();
    RegisterInterludeScene();
    RegisterLoadingScene();
}

}  // namespace content
