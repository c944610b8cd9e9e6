// The placed campfire: lighting with a flint, its fuel ticks, going out, removal, its icons and
// the warmth flag; the static campfire of the scene.

#include <gtest/gtest.h>

#include "data/LanguageSeting.h"
#include "engine/physics/SphereCollider.h"
#include "tests/world/installations/InstallFixture.h"
#include "world/CampfireLogic.h"
#include "world/StaticCampfirelogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each test places a real campfire through the install ray and then drives it either by calling
// LiveTime directly, one call per fuel tick, or by stepping time when the timer itself is being
// checked.
class PlacedCampfireTest : public installtest::InstallTest {
protected:
    // Emptying the hand afterwards matters: building leaves the campfire tool held, and the tests
    // must begin without a usable item. The step lets the new campfire start. Returns null if
    // nothing was placed.
    CampfireLogic* Campfire(Vector3 at = {0, 0, 3}) {
        GameObject* go = Build(installtest::kCampfire, at);
        info->AttachFPSItemView(nullptr);
        Step();
        return go ? go->GetComponent<CampfireLogic>() : nullptr;
    }
    // The string a save would keep for this fire: "1" while it burns, "0" when it is out.
    static std::string State(const CampfireLogic* fire) {
        return fire->GetComponent<InstallSaveDataControl>()->m_specialData->data();
    }
    // The camera must already face the icon, since the tap goes to the icon's projected screen
    // point.
    void TapLightIcon(const CampfireLogic* fire) {
        Tap(ScreenOf(fire->transform()->position() + Vector3(0, CampfireLogic::kLightIconHeight, 0)));
    }
};

TEST_F(PlacedCampfireTest, FuelTicksUntilItGoesOut) {
    struct Case {
        bool rain;
        int ticks;
        bool burning;
        int fuel;
    };
    // 100 fuel: 50 ticks without rain, 34 in rain; the fire goes out at the tick after.
    const Case cases[] = {
        {false, 50, true, 0},
        {false, 51, false, 0},
        {true, 34, true, -2},
        {true, 35, false, -2},
    };
    // A tick burns 2 fuel, or 3 in rain, so 34 wet ticks take 102 and leave -2. The fire goes out
    // only at a tick that finds no fuel left, and that tick burns nothing more.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rain " << c.rain << " ticks " << c.ticks);
        weather->isRain = c.rain;
        CampfireLogic* fire = Campfire();
        ASSERT_NE(fire, nullptr);
        fire->CampfireOn();
        EXPECT_EQ(fire->Fuel(), 100);
        for (int i = 0; i < c.ticks; ++i) fire->LiveTime();
        EXPECT_EQ(fire->isFlame, c.burning);
        EXPECT_EQ(fire->Fuel(), c.fuel);
        EXPECT_EQ(State(fire), c.burning ? "1" : "0");
        EXPECT_EQ(fire->effect->activeSelf(), c.burning);
        // The next case builds at the same spot, so this fire has to be gone at once and not at
        // the end of a step.
        GameObject::DestroyImmediate(fire->gameObject());
    }
}

TEST_F(PlacedCampfireTest, TheFirstTickComesAfter8Point4SecondsAndFuelCanReachMinusOne) {
    CampfireLogic* fire = Campfire();
    fire->CampfireOn();
    // Ticks fall at 8.4 s and 16.8 s; the checks are made at 8.3, 8.5 and 16.9 s.
    StepSeconds(8.3f);
    EXPECT_EQ(fire->Fuel(), 100);
    StepSeconds(0.2f);
    EXPECT_EQ(fire->Fuel(), 98);
    StepSeconds(8.4f);
    EXPECT_EQ(fire->Fuel(), 96);

    fire->sceneItemControl->sceneItem->GetProperty()->durability = 1;
    // With 1 fuel left the tick still takes its full 2, giving -1, and the fire burns on until the
    // next tick.
    fire->LiveTime();
    EXPECT_EQ(fire->Fuel(), -1);
    EXPECT_TRUE(fire->isFlame);
    fire->LiveTime();
    EXPECT_FALSE(fire->isFlame);
    // Lighting adds 100 to what is there, so the missing unit carries over: -1 + 100 = 99.
    fire->CampfireOn();
    EXPECT_EQ(fire->Fuel(), 99);
}

TEST_F(PlacedCampfireTest, ItIsRemovedWhenItGoesOutTheFourthTime) {
    CampfireLogic* fire = Campfire();
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<GameObject> go = fire->gameObject();
    for (int lit = 1; lit <= 4; ++lit) {
        fire->CampfireOn();
        // Fifty ticks use up the 100 fuel and the 51st puts the fire out.
        for (int i = 0; i < 51; ++i) fire->LiveTime();
        Step();
        EXPECT_EQ(static_cast<bool>(go), lit < 4) << lit;
        // After the fourth burn the campfire no longer exists, so its total is read only for the
        // first three: 100, 200, 300.
        if (lit < 4) {
            EXPECT_EQ(fire->durTotal, 100 * lit);
        }
    }
}

TEST_F(PlacedCampfireTest, AFlintInTheHandLightsItAndWarmsThePlayer) {
    CampfireLogic* fire = Campfire({0, 0, 3});
    Face(fire->transform()->position() + Vector3(0, CampfireLogic::kLightIconHeight, 0));
    Step(3);
    ASSERT_TRUE(fire->istrigger);
    EXPECT_GE(Drawn("campfireOnIcon"), 1);

    // Without a flint: the tip, the fire stays unlit.
    TapLightIcon(fire);
    EXPECT_EQ(TipLine(), LanguageSeting::GetString(CampfireLogic::kTipNoFlint));
    // Longer than the two seconds a lighting takes, so a wrongly begun one would show.
    StepSeconds(2.5f);
    EXPECT_FALSE(fire->isFlame);

    Hold(installtest::kFlint);
    Face(fire->transform()->position() + Vector3(0, CampfireLogic::kLightIconHeight, 0));
    Step(2);
    TapLightIcon(fire);
    EXPECT_TRUE(fire->isTouched);
    EXPECT_EQ(info->tmp, nullptr);  // the flint is used
    TapLightIcon(fire);             // ignored while the lighting is under way
    // The flame appears about two seconds after the tap: not yet at 1.5 s, but by 2.1 s.
    StepSeconds(1.5f);
    EXPECT_FALSE(fire->isFlame);
    StepSeconds(0.6f);
    EXPECT_TRUE(fire->isFlame);
    EXPECT_FALSE(fire->isTouched);
    EXPECT_EQ(TipLine(), LanguageSeting::GetString(CampfireLogic::kTipLit));
    // The player was in range before the fire was lit, so lighting it must warm him without his
    // walking in again.
    EXPECT_EQ(weather->closeCampfire, 1);
    EXPECT_EQ(State(fire), "1");
    EXPECT_EQ(fire->Fuel(), 100);

    // The cooking icon stands above the burning fire and opens the cooking screen.
    Face(fire->transform()->position() + Vector3(0, CampfireLogic::kCookIconHeight, 0));
    Step(2);
    ASSERT_TRUE(fire->canFireFood);
    Tap(ScreenOf(fire->transform()->position() + Vector3(0, CampfireLogic::kCookIconHeight, 0)));
    EXPECT_EQ(hud->curUIModle, UIModle::campfire);

    // Out while the player cooks here: back to the main screen, and no more warmth.
    fire->sceneItemControl->sceneItem->GetProperty()->durability = 0;
    // With the fuel set to 0, this single tick puts the fire out.
    fire->LiveTime();
    EXPECT_EQ(hud->curUIModle, UIModle::main);
    EXPECT_EQ(weather->closeCampfire, 0);
}

TEST_F(PlacedCampfireTest, GoingOutLeavesAnyOtherScreenOpen) {
    CampfireLogic* fire = Campfire();
    fire->CampfireOn();
    hud->ToBagView();
    Step();
    fire->sceneItemControl->sceneItem->GetProperty()->durability = 0;
    // Only the campfire's own screen is closed when the fire dies; the bag has to stay open.
    fire->LiveTime();
    EXPECT_FALSE(fire->isFlame);
    EXPECT_EQ(hud->curUIModle, UIModle::bag);
}

TEST_F(PlacedCampfireTest, WalkingAwayEndsTheWarmthAndTheIcon) {
    CampfireLogic* fire = Campfire({0, 0, 3});
    fire->CampfireOn();
    Step(2);
    EXPECT_EQ(weather->closeCampfire, 1);
    // This is 23 units from the fire, well outside its range, while the fire itself keeps burning.
    player->transform()->SetPosition({0, 1.0f, -20});
    Step(3);
    EXPECT_EQ(weather->closeCampfire, 0);
    EXPECT_FALSE(fire->canFireFood);
}

TEST_F(PlacedCampfireTest, ARestoredBurningCampfireShowsItsFireAtFullFuel) {
    auto original = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/ItemPrefab/Tool/Campfire");
    auto* go = original->Instantiate(Vector3(0, 0, 3), engine::Math::Identity);
    auto record = SceneItemTableFill::CreateFromTable(installtest::kCampfire, SceneItemType::tool);
    // A value far from 100 shows that a restored fire starts at full fuel and does not take over
    // the recorded durability.
    record->GetProperty()->durability = 999;
    go->GetComponent<SceneItemControl>()->SetSceneItemProperty(installtest::kCampfire, SceneItemType::tool,
                                                               *record->GetProperty(), 1);
    auto* fire = go->AddComponent<CampfireLogic>();
    fire->ActiveFromSaveData("1");  // before it starts, as the restore calls it
    EXPECT_TRUE(fire->isFlame);
    ASSERT_TRUE(fire->effect);
    EXPECT_TRUE(fire->effect->activeSelf());
    EXPECT_EQ(fire->Fuel(), 100);
    // Just past the first tick at 8.4 s, proving that restoring also started the fuel timer.
    StepSeconds(8.5f);
    EXPECT_EQ(fire->Fuel(), 98);

    auto* cold =
        original->Instantiate(Vector3(10, 0, 3), engine::Math::Identity)->AddComponent<CampfireLogic>();
    cold->ActiveFromSaveData("0");
    EXPECT_FALSE(cold->isFlame);
}

TEST_F(PlacedCampfireTest, TheStaticCampfireWarmsWhoeverStandsNear) {
    // Cold in the rain, away from the fire.
    weather->isRain = true;
    player->transform()->SetPosition({0, 1.0f, -20});
    auto* go = GameObject::Create("StaticCampfire");
    go->transform()->SetPosition({0, 0, 3});
    // This fire is not built by the install ray, so the test gives it the trigger that notices the
    // player, with the placed campfire's radius.
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(CampfireLogic::kRadius);
    auto* fire = go->AddComponent<StaticCampfirelogic>();
    Step(3);
    EXPECT_EQ(weather->closeCampfire, 0);
    EXPECT_TRUE(debuff->coldDebuff);

    player->transform()->SetPosition({0, 1.0f, 0});
    Face(go->transform()->position() + Vector3(0, CampfireLogic::kCookIconHeight, 0));
    Step(3);
    EXPECT_EQ(TipLine(), LanguageSeting::GetString(CampfireLogic::kTipWarmth));
    EXPECT_EQ(weather->closeCampfire, 1);
    EXPECT_FALSE(debuff->coldDebuff);
    EXPECT_TRUE(fire->canFireFood);
    EXPECT_GE(Drawn("fireFoodIcon"), 1);
    Tap(ScreenOf(go->transform()->position() + Vector3(0, CampfireLogic::kCookIconHeight, 0)));
    EXPECT_EQ(hud->curUIModle, UIModle::campfire);
    // The tap left the cooking screen open, so the main screen is restored before the player walks
    // off.
    hud->ToMainView();
    player->transform()->SetPosition({0, 1.0f, -20});
    Step(3);
    EXPECT_EQ(weather->closeCampfire, 0);
}

}  // namespace
