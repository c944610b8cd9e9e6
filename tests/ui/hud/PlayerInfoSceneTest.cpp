#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenCheck.h"
#include "ui/UIGameDirector.h"

namespace {

class PlayerInfoSceneTest : public testsupport::EngineTest {};

// A window draws only what has a size and lies on the screen.
TEST_F(PlayerInfoSceneTest, LoadsTheHudWithEveryShownGraphicOnScreen) {
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    Step(2);
    auto* hud = UIGameDirector::mInstance;
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->allCanvas.size(), 10u);
    std::vector<std::string> names;
    for (auto& canvas : hud->allCanvas) names.push_back(canvas->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas-main", "Canvas-bag", "Canvas-map", "Canvas-locker",
                                               "Canvas-menu", "Canvas-refresh", "Canvas-die", "Canvas-npc",
                                               "Canvas-campfire", "Canvas-notebook"}));
    hud->ToMainView();

    hud->TipsGeneralText("t");
    hud->SystemNotice("n");
    EXPECT_GT(testsupport::ExpectShownGraphicsOnScreen("HUD"), 20);
}

}  // namespace
