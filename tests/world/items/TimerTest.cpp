/*
 * Drives Timer directly with chosen steps, then runs the time manager and the self-removing
 * effects inside the engine with fixed frame lengths. The Timer tests need no scene because the
 * count moves only through Update. The effect tests watch objects through Ref handles, which turn
 * false when the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "world/EffectFlyAndDestroy.h"
#include "world/FXDelayDestroy.h"
#include "world/TimeManager.h"
#include "world/Timer.h"
#include "world/WaitDestroy.h"

namespace {

// The advance at which a timer first fires, counting from 1; 0 when it never does.
int FiresAt(Timer& timer, float step, int advances) {
    // The handler refers to this local, so a timer passed in must not be updated again after the
    // return. The loop stops at the first firing, which lets the caller see the state right after
    // it.
    int fired = 0, at = 0;
    timer.tick.Add([&] { ++fired; });
    for (int i = 1; i <= advances && !fired; ++i) {
        timer.Update(step);
        at = i;
    }
    return fired ? at : 0;
}

TEST(Timer, FiresOnceItsCountExceedsTheTriggerTime) {
    struct Case {
        float trigger, step;
        int firesAt;
    };
    // The count must pass the trigger time, not just reach it. With 1.0 and steps of 0.25 the
    // fourth advance stands at exactly 1.0 and the fifth, at 1.25, fires.
    for (Case c : {Case{1.0f, 0.25f, 5}, Case{0.0f, 0.1f, 1}, Case{0.5f, 0.5f, 2}}) {
        Timer timer(c.trigger);
        timer.Start();
        EXPECT_EQ(FiresAt(timer, c.step, 10), c.firesAt) << c.trigger << " " << c.step;
        EXPECT_FALSE(timer.b_Tricking);
    }

    // Without Start the updates are ignored, so even the count stays at zero.
    Timer stopped(0.1f);
    EXPECT_EQ(FiresAt(stopped, 1.0f, 3), 0);
    EXPECT_FLOAT_EQ(stopped.f_CurTime, 0.0f);
}

TEST(Timer, StartingAgainAndMovingTheTriggerTime) {
    Timer timer(1.0f);
    int fired = 0;
    timer.tick.Add([&] { ++fired; });
    timer.Restart();
    timer.Update(1.5f);
    EXPECT_EQ(fired, 1);
    timer.Continue();  // the count still lies beyond the trigger time
    timer.Update(0.01f);
    EXPECT_EQ(fired, 2);

    timer.Restart();
    timer.Update(0.6f);
    // The count stands at 0.6, below the old limit of 1.0. Lowering the limit to 0.5 neither stops
    // the timer nor clears the count, so the next small update fires.
    timer.ResetTriggerTime(0.5f);
    EXPECT_TRUE(timer.b_Tricking);
    timer.Update(0.01f);
    EXPECT_EQ(fired, 3);
}

class EffectsTest : public testsupport::EngineTest {};

TEST_F(EffectsTest, TimeManagerRunsOnRealTimeWhileTheGameIsStopped) {
    auto* go = engine::GameObject::Create("TimeManager");
    auto* rain = engine::GameObject::Create("Rain")->AddComponent<engine::ParticleSystem>();
    auto* manager = go->AddComponent<TimeManager>();
    // The null entry here and the emptied timer slot below must both be passed over without harm.
    manager->particles = {rain, nullptr};
    Step();
    manager->timerArrs[1].reset();
    int fired = 0;
    manager->timerArrs[0]->tick.Add([&] { ++fired; });
    manager->timerArrs[0]->Start();

    engine::Time::timeScale = 0.0f;
    const float before = rain->time();
    // Three frames of half a second of real time move the rain by 1.5 although the time scale is
    // zero.
    Step(3, 0.5f);
    EXPECT_FLOAT_EQ(manager->deltaTime, 0.5f);
    EXPECT_FLOAT_EQ(rain->time() - before, 1.5f);
    EXPECT_EQ(fired, 1);
    // The scale is static and is put back so that later tests do not run in a stopped game.
    engine::Time::timeScale = 1.0f;
}

TEST_F(EffectsTest, ShortLivedEffectsRemoveThemselves) {
    engine::ObjectTemplate spark(
        "Spark", [](engine::GameObject& root) { root.AddComponent<FXDelayDestroy>()->time_delay = 1.0f; });
    engine::Ref<engine::GameObject> fx(spark.Instantiate({0, 0, 0}, engine::Math::Identity));
    engine::Ref<engine::GameObject> wait(engine::GameObject::Create("Wait"));
    wait->AddComponent<WaitDestroy>();
    auto* flyer = engine::GameObject::Create("Flyer");
    flyer->transform()->SetEulerAngles({0, 90, 0});
    flyer->AddComponent<EffectFlyAndDestroy>();
    engine::Ref<engine::GameObject> fly(flyer);

    // The checks fall at 0.5, 1.1, 5.9 and 6.1 s. The spark with its delay of 1 s goes between the
    // first two, the flyer between the last two.
    StepSeconds(0.5f, 0.05f);
    EXPECT_FALSE(wait);
    EXPECT_TRUE(fx);
    // A yaw of 90 degrees turns forward from +Z to +X. Half a second gives 0.5 units, and the
    // tolerance allows for one frame of 0.05 s.
    EXPECT_NEAR(flyer->transform()->position().x, 0.5f, 0.06f);
    StepSeconds(0.6f, 0.05f);
    EXPECT_FALSE(fx);
    StepSeconds(4.8f, 0.05f);
    EXPECT_TRUE(fly);
    StepSeconds(0.2f, 0.05f);
    EXPECT_FALSE(fly);
}

}  // namespace
