/*
 * Runs the player's vitals on simulated time: hunger and thirst, regained health, stamina, hits,
 * death, footsteps, grades and restored games. The tests write to basic(), step some frames and
 * read the result there, in the mirrors on info, or on the motor. Ticks come at fixed times from
 * the start, so the steps are chosen to end just before or after one. Values are brought into
 * range by the frame after a change, and until then they may lie outside it.
 */
#include <cmath>

#include "VitalsFixture.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "player/JoyStickManager.h"

namespace vitalstest {
namespace {

float Drained(float start, float step, int ticks) {
    for (int i = 0; i < ticks; ++i) start -= step;
    return start;
}

TEST_F(VitalsTest, NewGameDrainsHungerAndThirstOverAMinute) {
    BuildPlayer();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(info->hp, 100.0f);
    EXPECT_FLOAT_EQ(info->hunger, 100.0f);
    StepSeconds(10.0f);  // 10.5 s
    // The first drain comes at 10 seconds and takes 0.8 of hunger and 0.7 of drink.
    EXPECT_FLOAT_EQ(basic().hunger, 99.2f);
    EXPECT_FLOAT_EQ(basic().drink, 99.3f);
    StepSeconds(50.0f);  // 60.5 s: six drains
    EXPECT_FLOAT_EQ(basic().hunger, Drained(100.0f, 0.8f, 6));
    EXPECT_FLOAT_EQ(basic().drink, Drained(100.0f, 0.7f, 6));
    EXPECT_FLOAT_EQ(info->hunger, basic().hunger);
    EXPECT_FLOAT_EQ(info->water, basic().drink);
    EXPECT_FLOAT_EQ(basic().hp, 100.0f);
}

TEST_F(VitalsTest, HealthRegainsOnlyAtExactlyFullHunger) {
    BuildPlayer();
    Step();
    basic().hp = 50.0f;
    StepSeconds(1.0f);  // first regain tick at 1 s, hunger still exactly 100
    EXPECT_FLOAT_EQ(basic().hp, 51.0f);
    basic().hunger = 99.9f;
    StepSeconds(10.0f);  // 11 s tick
    EXPECT_FLOAT_EQ(basic().hp, 51.0f);
    StepSeconds(9.5f);
    // This has to come after the drain at 20 seconds, which would otherwise pull hunger below 100
    // again before the regain tick.
    basic().hunger = 100.0f;  // ate up to the cap just before the 21 s tick
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(basic().hp, 52.0f);
}

TEST_F(VitalsTest, ExhaustedNeedsCostHealthEveryTenSeconds) {
    BuildPlayer();
    Step();
    basic().hunger = 0.0f;
    basic().drink = 50.0f;
    basic().vit = 50.0f;
    StepSeconds(30.0f);  // damage ticks at 10, 20 and 30 s
    // Hunger alone is empty, and each of the three ticks takes 5: 100 - 15 = 85. Drink and stamina
    // at 50 cost nothing.
    EXPECT_FLOAT_EQ(basic().hp, 85.0f);
    EXPECT_GT(basic().vit, 50.0f);  // stamina recovers regardless
}

TEST_F(VitalsTest, StaminaRecoversUnlessRunningAndIsCappedNextFrame) {
    BuildPlayer();
    Step();
    basic().vit = 98.0f;
    StepSeconds(0.6f);  // 0.5 s tick: 102, clamped the frame after
    EXPECT_FLOAT_EQ(basic().vit, 100.0f);

    // No tick adds to 98.5, while 98 still got its 4 above, so the limit for recovering lies
    // between them.
    basic().vit = 98.5f;
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(basic().vit, 98.5f);

    basic().vit = 50.0f;
    motor->isRuning = true;
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(basic().vit, 50.0f);
    info->crawldown = true;  // crouched running still rests
    StepSeconds(1.0f);
    // One tick of 4 falls into the second: 50 + 4 = 54.
    EXPECT_FLOAT_EQ(basic().vit, 54.0f);
}

TEST_F(VitalsTest, ClampRunsBeforeDeathAndMirrors) {
    BuildPlayer();
    Step();
    basic().hunger = 150.0f;
    basic().drink = -5.0f;
    basic().immunity = 100.5f;
    Step();
    EXPECT_FLOAT_EQ(info->hunger, 100.0f);
    EXPECT_FLOAT_EQ(info->water, 0.0f);
    EXPECT_FLOAT_EQ(info->infected, 100.0f);
    // A negative zero would pass the comparison with 0 above, so the sign is checked on its own.
    EXPECT_FALSE(std::signbit(info->water));
    EXPECT_FALSE(info->isDead);
}

TEST_F(VitalsTest, DeathHappensOnceAndRemovesCurableAfflictions) {
    BuildPlayer();
    Step();
    debuff->BleedDamage();
    debuff->FractureDamage();
    basic().hp = -3.0f;
    Step();
    EXPECT_TRUE(info->isDead);
    // The mirror gets the clamped 0 and not the -3 that was written.
    EXPECT_FLOAT_EQ(info->hp, 0.0f);
    EXPECT_FALSE(debuff->bleedHurt);
    EXPECT_FALSE(debuff->fractureHurt);

    // A second death would cure this again.
    debuff->BleedDamage();
    StepSeconds(1.0f);
    EXPECT_TRUE(debuff->bleedHurt);
    // Timers go on after death.
    StepSeconds(10.0f);
    // More than 10 seconds have passed, so the first hunger drain must have come although the
    // player is dead.
    EXPECT_LT(basic().hunger, 100.0f);
}

TEST_F(VitalsTest, LowStaminaHalvesTheMotorSpeed) {
    BuildPlayer();
    Step();
    struct Case {
        // The limit of 10 belongs to the slow side. The cases go back and forth across it, to show
        // that the factor also returns to 1.
        float vit;
        float factor;
    } cases[] = {{10.0f, 0.5f}, {10.01f, 1.0f}, {3.0f, 0.5f}, {80.0f, 1.0f}};
    for (auto c : cases) {
        basic().vit = c.vit;
        // Called directly and not through Step, so this component alone runs between setting the
        // stamina and reading the factor.
        info->Update();
        EXPECT_FLOAT_EQ(motor->moveFactor, c.factor) << c.vit;
    }
}

TEST_F(VitalsTest, HitsAndBarbedWireGoThroughDefence) {
    BuildPlayer();
    Step();
    // The losses fit the damage reduced by the defence in percent and cut towards zero: 10 × 0.95
    // = 9.5 gives 9, and -10 gives -9. The wire fits a base of 30: 30 × 0.75 = 22.5 gives 22. A
    // defence of 100 lets nothing through.
    struct Case {
        float defend;
        int hurt;
        float hpLoss;
        float wireLoss;
    } cases[] = {{5.0f, 10, 9.0f, 28.0f},
                 {25.0f, 10, 7.0f, 22.0f},
                 {5.0f, -10, -9.0f, 28.0f},
                 {100.0f, 40, 0.0f, 0.0f}};
    for (auto c : cases) {
        basic().defend = c.defend;
        basic().hp = 50.0f;
        basic().immunity = 50.0f;
        info->Hurt(c.hurt);
        EXPECT_FLOAT_EQ(basic().hp, 50.0f - c.hpLoss) << c.defend << " " << c.hurt;
        // A hit costs 2 immunity whatever the defence, even when no health is lost.
        EXPECT_FLOAT_EQ(basic().immunity, 48.0f);
        basic().hp = 50.0f;
        info->FromBarbedWireDamage();
        EXPECT_FLOAT_EQ(basic().hp, 50.0f - c.wireLoss) << c.defend;
    }
}

TEST_F(VitalsTest, EveryFourthLandedBlowCostsHunger) {
    BuildPlayer();
    Step();
    basic().hunger = 50.0f;
    for (int i = 0; i < 3; ++i) info->Counthunger();
    EXPECT_FLOAT_EQ(basic().hunger, 50.0f);
    info->Counthunger();
    EXPECT_FLOAT_EQ(basic().hunger, 49.0f);
    // The count starts again after the fourth blow, so it takes four more to lose the next point.
    for (int i = 0; i < 4; ++i) info->Counthunger();
    EXPECT_FLOAT_EQ(basic().hunger, 48.0f);
}

TEST_F(VitalsTest, FootstepsEveryStrideOnFootAndUncrouched) {
    BuildPlayer();
    auto* source = player->AddComponent<engine::AudioSource>();
    // Without this the clip could play by itself and be counted as a stride.
    source->playOnAwake = false;
    source->clip = std::make_shared<engine::AudioClip>("step", 0.3f);
    Step();
    StepSeconds(2.0f);  // joystick released: no strides
    EXPECT_EQ(engine::AudioPlayLog::Count("step"), 0);
    JoyStickManager::input = {0.0f, 1.0f};
    StepSeconds(2.0f);  // a stride each time 0.8 s is exceeded
    // Strides fall just after 0.8 and 1.6 seconds, which makes two in 2 seconds.
    EXPECT_EQ(engine::AudioPlayLog::Count("step"), 2);
    info->crawldown = true;
    StepSeconds(2.0f);
    EXPECT_EQ(engine::AudioPlayLog::Count("step"), 2);
    info->crawldown = false;
    globle->isDrive = true;
    StepSeconds(2.0f);
    EXPECT_EQ(engine::AudioPlayLog::Count("step"), 2);
    // The input is static and outlives this test, so it is put back for those that follow.
    JoyStickManager::input = {0.0f, 0.0f};
}

TEST(PlayStatusControlGrade, Thresholds) {
    using S = PlayerAttributeStatus;
    // Below 10 is low and above 60 is high, and 60 itself is mid. At exactly 10 the previous grade
    // is kept, whichever it was.
    struct Case {
        float value;
        S previous;
        S expected;
    } cases[] = {
        {9.99f, S::mid, S::low}, {10.0f, S::mid, S::mid},  {10.0f, S::high, S::high}, {10.0f, S::low, S::low},
        {10.5f, S::low, S::mid}, {60.0f, S::high, S::mid}, {60.01f, S::low, S::high}, {0.0f, S::high, S::low},
    };
    for (auto c : cases)
        EXPECT_EQ(PlayStatusControl::Grade(c.value, {10, 60}, c.previous), c.expected) << c.value;
}

TEST_F(VitalsTest, GradesFollowTheMirrorsEveryFrame) {
    BuildPlayer();
    Step();
    basic().hp = 5.0f;
    basic().hunger = 30.0f;
    // Two frames are enough for the new values to reach the mirrors and for the grades to be taken
    // from them.
    Step(2);
    EXPECT_EQ(globle->hp_status, PlayerAttributeStatus::low);
    EXPECT_EQ(globle->hunger_status, PlayerAttributeStatus::mid);
    EXPECT_EQ(globle->thirst_status, PlayerAttributeStatus::high);
}

TEST_F(VitalsTest, ContinuedGameRestoresVitalsAndPlace) {
    // The saved numbers all differ from each other and from the full 100, so a mixed-up or skipped
    // field would show.
    ProtoData::TPlayer saved;
    saved.mutable_pos()->set_x(12.5f);
    saved.mutable_pos()->set_y(3.0f);
    saved.mutable_pos()->set_z(-7.25f);
    saved.mutable_rot()->set_y(90.0f);
    saved.set_health(37.5f);
    saved.set_hunger(61.0f);
    saved.set_thirst(22.0f);
    saved.set_immunity(80.0f);
    saved.set_manual(9.0f);
    ContinueGame(2, &saved);
    BuildPlayer();
    // Placing the player is a call of its own here, made after the build and before the first
    // frame.
    position->InitPlayerTransform();
    Step();
    EXPECT_FLOAT_EQ(info->hp, 37.5f);
    EXPECT_FLOAT_EQ(info->hunger, 61.0f);
    EXPECT_FLOAT_EQ(info->water, 22.0f);
    EXPECT_FLOAT_EQ(info->infected, 80.0f);
    EXPECT_FLOAT_EQ(info->manual, 9.0f);
    auto p = player->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 12.5f);
    EXPECT_FLOAT_EQ(p.z, -7.25f);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(VitalsTest, ContinuedGameWithoutPlayerRecordStartsFull) {
    // The slot is continued but no player record is passed, so the vitals fall back to 100.
    ContinueGame(1);
    BuildPlayer();
    position->InitPlayerTransform();
    Step();
    EXPECT_FLOAT_EQ(info->hp, 100.0f);
    EXPECT_FLOAT_EQ(info->manual, 100.0f);
}

}  // namespace
}  // namespace vitalstest
