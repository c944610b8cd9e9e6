/*
 * Follows a loading bar from its template to its completion event, using frames of known length.
 * The fixture makes bars and counts completions; the tests watch the fill, the HUD's rotation lock
 * and the bar's removal. Since completion comes as a full bar leaves, a bar destroyed early must
 * be told apart from a finished one.
 */
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/PropLoadingBar.h"

namespace {

class PropLoadingBarTest : public HudTest {
protected:
    // The speed is the number of seconds to fill, set before the first frame of the bar.
    PropLoadingBar* MakeBar(float speed) {
        auto tmpl = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/ItemPrefab/PropLoadingBar");
        EXPECT_NE(tmpl, nullptr);
        auto* bar = engine::Instantiate(*tmpl)->GetComponent<PropLoadingBar>();
        bar->speed = speed;
        bar->custom_event.AddListener([this] { ++completions; });
        return bar;
    }
    int completions = 0;
};

TEST_F(PropLoadingBarTest, FillsOverSpeedSecondsAndCompletesOnceAfterItLeaves) {
    constexpr float dt = 1.0f / 30.0f;
    // A Ref turns false once the bar is destroyed, where a plain pointer would dangle.
    engine::Ref<PropLoadingBar> bar = MakeBar(2.0f);
    EXPECT_FLOAT_EQ(bar->mImage->fillAmount(), 0.0f);
    Step(30, dt);
    EXPECT_NEAR(bar->mImage->fillAmount(), 0.5f, 1e-4f);
    EXPECT_FALSE(hud->canRotate);
    // 59 frames of 1/30 s are 1.97 s, just short of full; the next three pass 2 s and leave room
    // for the removal.
    Step(29, dt);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(bar);
    Step(3, dt);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(bar) << "the bar removes itself";
    EXPECT_TRUE(hud->canRotate);
    Step(30, dt);
    EXPECT_EQ(completions, 1);
}

TEST_F(PropLoadingBarTest, ABarTornDownBeforeItIsFullDoesNotComplete) {
    PropLoadingBar* bar = MakeBar(2.0f);
    Step(10);
    engine::Object::Destroy(bar->gameObject());
    Step(1);
    EXPECT_EQ(completions, 0);

    MakeBar(2.0f);
    Step(10);
    engine().DestroySceneObjects();  // leaving the scene mid-fill
    EXPECT_EQ(completions, 0);
}

TEST_F(PropLoadingBarTest, BarsRunSideBySide) {
    MakeBar(0.5f);
    MakeBar(1.0f);
    // At 0.6 s the half-second bar is done, at 1.1 s the other.
    StepSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(completions, 2);
}

}  // namespace
