/*
 * Loads the complete play scene and checks its layout: the order of the canvases, graphics that
 * fit the screen, and the player's object tree. All content is registered before the load, and two
 * frames run before anything is looked up. The checks are on names, paths and starting states, so
 * renaming or moving an object in the scene breaks them on purpose.
 */
#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Grayscale.h"
#include "engine/render/Light.h"
#include "engine/render/NoiseAndGrain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "player/NightVisionEffect.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenCheck.h"
#include "ui/UIGameDirector.h"

namespace {

// Not built on HudTest, because the scene brings its own HUD and player and a second set would get
// in the way of the lookups.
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
    // Compared as a whole list, so a canvas in a different position fails as well as a missing
    // one.
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas-main", "Canvas-bag", "Canvas-map", "Canvas-locker",
                                               "Canvas-menu", "Canvas-refresh", "Canvas-die", "Canvas-npc",
                                               "Canvas-campfire", "Canvas-notebook"}));
    hud->ToMainView();

    // Fills the tip and the notice box, which puts them among the shown graphics whose place is
    // checked.
    hud->TipsGeneralText("t");
    hud->SystemNotice("n");
    // The lower bound keeps the check from passing when hardly anything is shown.
    EXPECT_GT(testsupport::ExpectShownGraphicsOnScreen("HUD"), 20);
}

// Later parts find the player and its view by these names and paths.
TEST_F(PlayerInfoSceneTest, PlayerAndItsViewAreWhereTheGameLooksForThem) {
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    Step(2);
    auto* player = engine::GameObject::Find("/FPS Character");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), player);

    // A path relative to the player, so each step must be a direct child of the one before.
    auto* view = player->transform()->Find("Head/Pivot/WeaponsCamera");
    ASSERT_NE(view, nullptr);
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject(), view->gameObject());
    // The view effects are present from the start but switched off until something enables them.
    EXPECT_FALSE(view->gameObject()->GetComponent<NightVisionEffect>()->enabled());
    EXPECT_FALSE(view->gameObject()->GetComponent<engine::NoiseAndGrain>()->enabled());
    EXPECT_FALSE(view->gameObject()->GetComponent<engine::Grayscale>()->enabled());
    // The argument takes in inactive children, so the light is found even if its object is hidden.
    auto lights = view->gameObject()->GetComponentsInChildren<engine::Light>(true);
    ASSERT_FALSE(lights.empty());
    EXPECT_FALSE(lights.front()->enabled());
    // Looked up through the parent's transform, which finds a child that is inactive.
    auto* underWater = view->Find("UnderWaterEffect");
    ASSERT_NE(underWater, nullptr);
    EXPECT_FALSE(underWater->gameObject()->activeSelf());
    auto* weapons = player->transform()->Find("Head/Pivot/WeaponsCamera/Weapons");
    ASSERT_NE(weapons, nullptr);
    EXPECT_NE(weapons->gameObject()->GetComponent<engine::AudioSource>(), nullptr);
}

}  // namespace
