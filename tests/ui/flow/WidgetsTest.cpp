/*
 * Small interface components are tested one at a time on bare objects, without loading a scene.
 * The fixture makes a tagged player carrying the vitals and afflictions; the tests change those
 * values, step the engine and read the colour or fill of the widget. Components that do not depend
 * on the player are called directly or given time to run, and their output is compared step by
 * step.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "player/CharacterGlobleInfo.h"
#include "player/DeBuffControl.h"
#include "tests/support/EngineTest.h"
#include "ui/LoadingText.h"
#include "ui/UIDebuffFX.h"
#include "ui/UIDebuffFillamount.h"
#include "ui/UIEdgeExit.h"
#include "ui/UIPropertyFade.h"

namespace {

class WidgetsTest : public testsupport::EngineTest {
protected:
    // The base set-up comes first, before any object is created. The widgets are not handed this
    // player, so the tag and the two components are what ties them to it.
    void SetUp() override {
        EngineTest::SetUp();
        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        info = player->AddComponent<CharacterGlobleInfo>();
        debuffs = player->AddComponent<DeBuffControl>();
    }
    engine::GameObject* player = nullptr;
    CharacterGlobleInfo* info = nullptr;
    DeBuffControl* debuffs = nullptr;
};

TEST_F(WidgetsTest, ALowVitalBreathesAndARecoveredOneStandsOpaque) {
    info->hunger_status = PlayerAttributeStatus::high;
    auto* bar = engine::GameObject::Create("HungerBar");
    auto* image = bar->AddComponent<engine::Image>();
    bar->AddComponent<UIPropertyFade>()->t = UIPropertyFade::P_type::hunger;
    Step();
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);

    info->hunger_status = PlayerAttributeStatus::low;
    // Two readings half a second apart must both fall, which shows a gradual fade and not a single
    // drop.
    StepSeconds(0.5f);
    const float faded = image->color.a;
    EXPECT_LT(faded, 0.9f) << "fading towards transparent from opaque";
    StepSeconds(0.5f);
    EXPECT_LT(image->color.a, faded);

    // Leaving the low state restores full opacity within one frame, from whatever point the fade
    // had reached.
    info->hunger_status = PlayerAttributeStatus::mid;
    Step();
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(WidgetsTest, TheColdBarIsTintedByItsFill) {
    auto* icon = engine::GameObject::Create("ColdIcon");
    auto* fill = icon->AddComponent<engine::Image>();
    auto* tint = engine::GameObject::Create("Tint")->AddComponent<engine::Image>();
    auto* bar = icon->AddComponent<UIDebuffFillamount>();
    bar->mDebuffType = DebuffType::Cold;
    bar->image_cold = tint;
    struct Case {
        float time;
        engine::Color tint;
    };
    // One value is taken from each colour band, and the fill is a hundredth of the time: 80 gives
    // 0.8, 45 gives 0.45 and 25 gives 0.25.
    for (Case c :
         {Case{80, {1, 0.92f, 0.016f, 1}}, Case{45, {1, 1, 1, 1}}, Case{25, {0, 150.0f / 255.0f, 1, 1}}}) {
        debuffs->coldTime = c.time;
        Step();
        EXPECT_NEAR(fill->fillAmount(), c.time * 0.01f, 0.01f);
        EXPECT_EQ(tint->color, c.tint) << c.time;
    }
}

TEST_F(WidgetsTest, AnAfflictionIconFadesDownInFortyOneStepsAndTurnsBack) {
    auto* icon = engine::GameObject::Create("Icon");
    auto* image = icon->AddComponent<engine::Image>();
    auto* fx = icon->AddComponent<UIDebuffFX>();
    // Fade is called directly, so the count does not depend on frame time. From opaque, 41 steps
    // of 0.02 take off 0.82 and leave 0.18; the next call goes back up to 0.20.
    for (int i = 0; i < 41; ++i) fx->Fade();
    EXPECT_NEAR(image->color.a, 0.18f, 1e-4f);
    fx->Fade();
    EXPECT_NEAR(image->color.a, 0.20f, 1e-4f);
}

TEST_F(WidgetsTest, EdgeAreasDoWhatTheirKindSays) {
    auto* from = engine::GameObject::Create("From");
    auto* to = engine::GameObject::Create("To");
    to->SetActive(false);
    auto* edge = engine::GameObject::Create("Edge")->AddComponent<UIEdgeExit>();
    int raised = 0;
    edge->custom_event.Add([&raised] { ++raised; });

    edge->type = UIEdgeExitType::custon_event;
    edge->OnPointerClick({});
    EXPECT_EQ(raised, 1);

    // This kind swaps the two objects and raises the event as well, so the count goes from 1 to 2.
    // The kind none leaves it there.
    edge->type = UIEdgeExitType::custom_back;
    edge->form = from;
    edge->to = to;
    edge->OnPointerClick({});
    EXPECT_FALSE(from->activeSelf());
    EXPECT_TRUE(to->activeSelf());
    EXPECT_EQ(raised, 2);

    edge->type = UIEdgeExitType::none;
    edge->OnPointerClick({});
    EXPECT_EQ(raised, 2);

    edge->custom_event.Clear();
    edge->type = UIEdgeExitType::custon_event;
    edge->OnPointerClick({});  // an empty event does nothing
}

TEST_F(WidgetsTest, LoadingTextRunsSixDotsThenStartsAgain) {
    auto* label = engine::GameObject::Create("Label");
    label->AddComponent<engine::Text>();
    auto* dots = label->AddComponent<LoadingText>();
    // The text is set before the first step so that the component starts from it.
    dots->initString = "Loading";
    Step();
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        // Each reading comes after 16 frames of 0.02 s and must show one more dot than the last.
        // The seventh is back at the bare text.
        StepSeconds(0.32f, 0.02f);
        seen.push_back(dots->text->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading....",
                                              "Loading.....", "Loading......", "Loading"}));
}

}  // namespace
