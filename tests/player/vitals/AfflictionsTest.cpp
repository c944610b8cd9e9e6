/*
 * Plays the player's afflictions on simulated time and compares health, immunity, countdowns and
 * the affliction list with ticks counted by hand. An affliction is switched on through debuff,
 * runs against a time that starts at 100, and leaves the list when it is cured, has run out or,
 * for cold, when the reserve is full again. The list is shared with globle, and its order is the
 * order of starting. The tests step one frame after building the player before they touch any
 * values. Later tests cover saving per game slot and the HUD in the real scene.
 */
#include <vector>

#include "VitalsFixture.h"
#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/AudioPlayLog.h"
#include "inventory/UIBagDirector.h"
#include "ui/UIGameDirector.h"

namespace vitalstest {
namespace {

using List = std::vector<DebuffType>;

TEST_F(VitalsTest, BleedingHurtsEverySixSecondsAndHealsAfterAHundred) {
    BuildPlayer();
    Step();
    basic().hunger = 50.0f;  // keeps the regain tick out of the count
    debuff->BleedDamage();
    debuff->BleedDamage();  // already on: nothing more
    EXPECT_EQ(*debuff->cur_debuffList, List{DebuffType::Bleed});
    // One tick of 1 hp falls into the first 6.5 seconds.
    StepSeconds(6.5f);
    EXPECT_FLOAT_EQ(basic().hp, 99.0f);
    StepSeconds(92.0f);  // 98.5 s: ticks at 6 .. 96
    // Sixteen ticks of 1 hp have passed: 100 - 16 = 84.
    EXPECT_FLOAT_EQ(basic().hp, 84.0f);
    EXPECT_TRUE(debuff->bleedHurt);
    StepSeconds(2.0f);
    EXPECT_FALSE(debuff->bleedHurt);
    // The time goes back to 100 at the end, ready for the next wound, and does not stay at zero.
    EXPECT_FLOAT_EQ(debuff->bleedTime, 100.0f);
    EXPECT_TRUE(debuff->cur_debuffList->empty());
    // Six more seconds span a whole tick interval, so a tick that was still running would show in
    // the health.
    StepSeconds(6.0f);
    EXPECT_FLOAT_EQ(basic().hp, 84.0f);
}

TEST_F(VitalsTest, FractureDoesNoDamageAndDiseaseDrainsImmunity) {
    BuildPlayer();
    Step();
    basic().hunger = 50.0f;
    debuff->FractureDamage();
    debuff->DiseaseDamage();
    StepSeconds(10.5f);
    EXPECT_FLOAT_EQ(basic().hp, 98.0f);
    EXPECT_FLOAT_EQ(basic().immunity, 94.0f);
    // The fracture just counts down in seconds, 100 - 10.5 = 89.5. The tolerance leaves room for
    // the step in which it began.
    EXPECT_NEAR(debuff->fractureTime, 89.5f, 0.1f);
    StepSeconds(90.0f);
    EXPECT_FALSE(debuff->fractureHurt);
    EXPECT_FALSE(debuff->diseaseHurt);
    EXPECT_TRUE(debuff->cur_debuffList->empty());
}

TEST_F(VitalsTest, TheSharedListKeepsStartOrderThroughRemovals) {
    BuildPlayer();
    Step();
    // Compares the two handles and not the contents, so both sides must hold the same list object.
    EXPECT_EQ(globle->cur_debuffList, debuff->cur_debuffList);
    debuff->BleedDamage();
    debuff->FractureDamage();
    debuff->DiseaseDamage();
    debuff->BleedDamageRemove();
    EXPECT_EQ(*globle->cur_debuffList, (List{DebuffType::Fracture, DebuffType::Disease}));
    debuff->BleedDamageRemove();  // not on: only the time is reset
    EXPECT_EQ(globle->cur_debuffList->size(), 2u);
}

// The flags tell which afflictions are still on after the cure. Code 1 cures all three, 2 the
// fracture, 3 the bleeding and 4 the disease. Digits apply from the left, so "34" cures bleeding
// and disease, while a 3 that follows a 0 or a row of fives cures nothing.
TEST_F(VitalsTest, DrugCureCodes) {
    BuildPlayer();
    auto* bagObj = engine::GameObject::Create("Bag");
    auto* bag = bagObj->AddComponent<UIBagDirector>();
    Step();
    struct Case {
        const char* effect;
        bool bleed, fracture, disease;
    } cases[] = {
        {"1", false, false, false}, {"2", true, false, true},     {"3", false, true, true},
        {"4", true, true, false},   {"0", true, true, true},      {"5", true, true, true},
        {"", true, true, true},     {"34", false, true, false},   {"03", true, true, true},
        {"30", false, true, true},  {"555553", true, true, true},
    };
    for (auto c : cases) {
        // Clearing first gives each case the same start with all three on, whatever the case
        // before it left behind.
        debuff->AllRemoveDebuff();
        debuff->BleedDamage();
        debuff->FractureDamage();
        debuff->DiseaseDamage();
        bag->AttributeTransfer_BagItemUser_DrugDebuff(c.effect);
        EXPECT_EQ(debuff->bleedHurt, c.bleed) << c.effect;
        EXPECT_EQ(debuff->fractureHurt, c.fracture) << c.effect;
        EXPECT_EQ(debuff->diseaseHurt, c.disease) << c.effect;
    }
}

TEST_F(VitalsTest, CureOfAllWhileOnlyFracturedResetsTheOtherTimes) {
    BuildPlayer();
    Step();
    debuff->FractureDamage();
    // These times are written without their afflictions being on, to show that the cure resets
    // them even when there is nothing to remove from the list.
    debuff->bleedTime = 40.0f;
    debuff->diseaseTime = 30.0f;
    debuff->AllRemoveDebuff();
    EXPECT_FALSE(debuff->fractureHurt);
    EXPECT_FLOAT_EQ(debuff->bleedTime, 100.0f);
    EXPECT_FLOAT_EQ(debuff->diseaseTime, 100.0f);
    EXPECT_TRUE(debuff->cur_debuffList->empty());
}

TEST_F(VitalsTest, TheFourthStaleFoodBringsDisease) {
    BuildPlayer();
    Step();
    // The second round shows that the cure clears the sum. If it were kept, the first stale food
    // of the new round would bring the disease back at once.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) debuff->StalenessFood();
        EXPECT_FALSE(debuff->diseaseHurt) << round;
        debuff->StalenessFood();
        EXPECT_TRUE(debuff->diseaseHurt) << round;
        debuff->StalenessFood();
        // Five foods come to 150. At an even 30 each, three make 90 and leave the player well, and
        // the fourth makes 120 and brings the disease.
        EXPECT_EQ(debuff->cur_foodDiseaseAccrueValue, 150);
        debuff->DiseaseDamageRemove();
        EXPECT_EQ(debuff->cur_foodDiseaseAccrueValue, 0);
    }
}

TEST_F(VitalsTest, ColdFollowsNightRainWaterAndCampfires) {
    BuildPlayer();
    Step();
    // At night cold_night 0 is the cold value and 1 the mild one. Rain or water brings cold even
    // by day, and a campfire close by cancels both the night and the rain.
    struct Case {
        bool isDay;
        int coldNight;
        bool rain;
        bool underWater;
        int campfire;
        bool cold;
    } cases[] = {
        {true, 0, false, false, 0, false},  {false, 1, false, false, 0, false},
        {false, 0, false, false, 0, true},  {true, 1, true, false, 0, true},
        {true, 1, false, true, 0, true},    {true, 1, true, false, 1, false},
        {false, 0, false, false, 1, false},
    };
    for (auto c : cases) {
        weather->isDay = c.isDay;
        weather->cold_night = c.coldNight;
        weather->isRain = c.rain;
        weather->closeCampfire = c.campfire;
        motor->UnderWater = c.underWater;
        // Starting in the middle lets the reserve move either way without meeting a limit.
        debuff->coldTime = 50.0f;
        // Sixty frames are one second. In the cold the loss is 0.475, which fits 0.5 reduced by
        // the default defence of 5 percent, and in the warm 2 come back.
        Step(60);
        if (c.cold)
            EXPECT_NEAR(debuff->coldTime, 50.0f - 0.475f, 1e-3f)
                << c.isDay << c.coldNight << c.rain << c.underWater;
        else
            EXPECT_NEAR(debuff->coldTime, 52.0f, 1e-3f) << c.isDay << c.coldNight << c.rain << c.campfire;
        EXPECT_EQ(debuff->coldDebuff, c.cold);
    }
}

TEST_F(VitalsTest, FrozenReserveHurtsAndTheIconGoesOnlyWhenWarmAgain) {
    BuildPlayer();
    Step();
    weather->isDay = false;
    weather->cold_night = 0;
    debuff->coldTime = 1.0f;
    StepSeconds(1.0f);
    // The icon is there from the start of the cold, while about half a point of the reserve of 1
    // is still left.
    EXPECT_EQ(*debuff->cur_debuffList, List{DebuffType::Cold});
    StepSeconds(2.0f);  // empty at about 2.1 s
    EXPECT_TRUE(debuff->coldHurt);
    StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(basic().hp, 98.0f);

    weather->isDay = true;
    // One warm frame ends the harm and the cold state, but the list entry stays until the reserve
    // is full. At 2 a second from zero that takes 50 seconds, so it is still listed after 49 and
    // gone after 50.5.
    Step();
    EXPECT_FALSE(debuff->coldHurt);
    EXPECT_FALSE(debuff->coldDebuff);
    StepSeconds(49.0f);
    EXPECT_EQ(debuff->cur_debuffList->size(), 1u);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(debuff->coldTime, 100.0f);
    EXPECT_TRUE(debuff->cur_debuffList->empty());
    EXPECT_FLOAT_EQ(basic().hp, 98.0f);
}

TEST_F(VitalsTest, FullDefenceShowsTheColdIconButKeepsTheReserve) {
    BuildPlayer();
    Step();
    basic().defend = 100.0f;  // the next recomputation would restore it; none is due
    weather->isDay = false;
    StepSeconds(5.0f);
    // With a defence of 100 the loss comes to nothing, so the reserve stays full while the icon is
    // shown. That is also why the icon goes in the first warm frame below.
    EXPECT_FLOAT_EQ(debuff->coldTime, 100.0f);
    EXPECT_EQ(debuff->cur_debuffList->size(), 1u);
    weather->isDay = true;
    Step();
    EXPECT_TRUE(debuff->cur_debuffList->empty());
}

TEST_F(VitalsTest, DrowningAfterTwentyFiveSecondsUnderWater) {
    BuildPlayer();
    Step();
    debuff->BreathDebuffActive();
    // Breath falls from 100 to zero in 25 seconds, 4 a second. The two checks stand on either side
    // of that moment, at 24.9 and 25.1 seconds.
    StepSeconds(24.9f);
    EXPECT_FALSE(debuff->breathHurt);
    StepSeconds(0.2f);
    EXPECT_TRUE(debuff->breathHurt);
    StepSeconds(1.8f);  // 26.9 s
    EXPECT_FLOAT_EQ(basic().hp, 100.0f);
    StepSeconds(0.2f);  // first strike at about 27 s
    EXPECT_FLOAT_EQ(basic().hp, 90.0f);
    StepSeconds(3.0f);  // 30 s
    debuff->BreathDebuffRemove();
    EXPECT_FLOAT_EQ(debuff->breathTime, 100.0f);
    EXPECT_TRUE(debuff->cur_debuffList->empty());
    // Taken after the removal, so that the check below holds however many strikes came before it.
    const float hp = basic().hp;
    StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(basic().hp, hp);
}

TEST_F(VitalsTest, EveryAfflictionKeyIsSavedAndRestored) {
    // The slot number becomes the suffix of each key, hence the _3 below.
    ContinueGame(3);
    BuildPlayer();
    Step();
    basic().hunger = 50.0f;
    debuff->BleedDamage();
    debuff->FractureDamage();
    debuff->DiseaseDamage();
    debuff->BreathDebuffActive();
    motor->UnderWater = true;
    StepSeconds(27.5f);  // drowning
    // Set right before saving, with no frame in between, so the stored number can be compared
    // exactly.
    debuff->coldTime = 42.5f;
    debuff->Save();

    using engine::Prefs;
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt("bleedHurt_3", -1), 1);
    EXPECT_EQ(Prefs::GetInt("fractureHurt_3", -1), 1);
    EXPECT_EQ(Prefs::GetInt("diseaseHurt_3", -1), 1);
    EXPECT_EQ(Prefs::GetInt("breathHurt_3", -1), 1);
    EXPECT_EQ(Prefs::GetInt("breathDebuff_3", -1), 1);
    EXPECT_EQ(Prefs::GetInt("UnderWater_3", -1), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("coldTime_3", -1.0f), 42.5f);
    const float bleedTime = debuff->bleedTime;
    EXPECT_FLOAT_EQ(Prefs::GetFloat("bleedTime_3", -1.0f), bleedTime);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("fractureTime_3", -1.0f), debuff->fractureTime);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("diseaseTime_3", -1.0f), debuff->diseaseTime);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("breathTime_3", -1.0f), 0.0f);

    // The next scene of the same game file.
    engine::Engine::Instance().DestroySceneObjects();
    BuildPlayer();
    motor->UnderWater = true;
    Step();
    EXPECT_TRUE(debuff->bleedHurt);
    EXPECT_TRUE(debuff->fractureHurt);
    EXPECT_TRUE(debuff->diseaseHurt);
    EXPECT_TRUE(debuff->breathHurt);
    EXPECT_TRUE(debuff->breathDebuff);
    EXPECT_NEAR(debuff->bleedTime, bleedTime, 0.05f);
    // One cold frame has passed since the restore, which costs 0.475 / 60.
    EXPECT_NEAR(debuff->coldTime, 42.5f - 0.475f / 60.0f, 1e-3f);
    // The restored entries come in this fixed order, with cold last.
    EXPECT_EQ(*globle->cur_debuffList, (List{DebuffType::Bleed, DebuffType::Fracture, DebuffType::Disease,
                                             DebuffType::Breath, DebuffType::Cold}));
    const float hp = basic().hp;
    StepSeconds(2.1f);  // drowning resumes every 2 s
    // The loss is exactly one strike of 10, so no bleeding or disease tick falls into these 2.1
    // seconds.
    EXPECT_FLOAT_EQ(basic().hp, hp - 10.0f);
}

TEST_F(VitalsTest, NewGameRestoresNothing) {
    // The key is there, but without ContinueGame the player starts a new game, which must not read
    // it.
    engine::Prefs::SetInt("bleedHurt_0", 1);
    BuildPlayer();
    Step();
    EXPECT_FALSE(debuff->bleedHurt);
    EXPECT_TRUE(debuff->cur_debuffList->empty());
}

// The HUD follows the vitals and the affliction list, in the real play scene.
TEST_F(VitalsTest, PlaySceneHudFollowsVitalsAndAfflictions) {
    // The content has to be registered before the scene is loaded by name.
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    Step(2);
    ASSERT_TRUE(DeBuffControl::mInstance);
    ASSERT_TRUE(UIGameDirector::mInstance);
    auto* bar = UIGameDirector::mInstance->debuffBarObj.get();
    ASSERT_TRUE(bar);
    auto* hud = UIGameDirector::mInstance;
    ASSERT_TRUE(AttributesManager::mInstance && PlayerInfo::mInstance);
    // Half of 100 hp gives a fill of 0.5 once a frame has carried it to the HUD. The tip and the
    // sound of the hit below come at once, without a frame.
    AttributesManager::mInstance->GetBasicRoleAttributes().hp = 50.0f;
    Step();
    EXPECT_FLOAT_EQ(hud->HPImg->fillAmount(), 0.5f);
    PlayerInfo::mInstance->Hurt(10);
    EXPECT_TRUE(hud->tips_attackObj->activeSelf());
    EXPECT_EQ(engine::AudioPlayLog::Count("BeAttack"), 1);

    auto* d = DeBuffControl::mInstance;
    d->BleedDamage();
    d->FractureDamage();
    EXPECT_TRUE(bar->activeSelf());
    d->BleedDamageRemove();
    Step();
    ASSERT_EQ(bar->transform()->childCount(), 1);
    // rfind with position 0 tests for a prefix, so the icon's object may carry more text after the
    // word.
    EXPECT_EQ(bar->transform()->GetChild(0)->gameObject()->name.rfind("Fracture", 0), 0u);
    d->FractureDamageRemove();
    // The bar appeared with the first affliction and hides again with the last, in the same call.
    EXPECT_FALSE(bar->activeSelf());
}

}  // namespace
}  // namespace vitalstest
