#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/audio/AudioPlayLog.h"
#include "tests/player/motion/MotionFixture.h"

using namespace motiontest;
using engine::Vector3;

namespace {

// A house 6 units high whose wall faces -z at z = 2, with a ladder against it from the ground to
// just above the roof. The player stands in front of the ladder.
class LadderTest : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        Ground();
        Box("House", {0.0f, kGround + 3.0f, 7.0f}, {10.0f, 6.0f, 10.0f});
        ladder = MakeLadder("Ladder", {0.0f, kGround, 1.5f}, {0.0f, kGround + 6.5f, 1.5f});
        BuildPlayer({0.0f, kStanding, -2.0f});
    }

    // Walks forward until latched; false if that never happens.
    bool WalkOnto() {
        motor->inputMoveDirection = {0.0f, 0.0f, 1.0f};
        for (int i = 0; i < 200 && !ladders->latchedToLadder; ++i) Steps(1);
        return ladders->latchedToLadder;
    }

    Ladder* ladder = nullptr;
};

TEST_F(LadderTest, ClimbsAtItsSpeedOntoTheRoofAndJumpingOffHurts) {
    ASSERT_TRUE(WalkOnto());
    EXPECT_FALSE(motor->enabled());
    EXPECT_TRUE(motor->onLadder);
    EXPECT_FALSE(motor->CalFallDamage);
    EXPECT_EQ(ladders->ladderName, "Ladder");
    EXPECT_EQ(voice->clip, nullptr);

    const float y = position().y;
    Seconds(1.0f);
    EXPECT_NEAR(position().y - y, 1.5f, 0.05f);

    // Over the top the trigger is left: the motor walks on, onto the roof.
    for (int i = 0; i < 400 && ladders->latchedToLadder; ++i) Steps(1);
    ASSERT_FALSE(ladders->latchedToLadder);
    EXPECT_TRUE(motor->enabled());
    EXPECT_FALSE(motor->onLadder);
    EXPECT_TRUE(motor->CalFallDamage);
    EXPECT_NEAR(motor->lastFallTime, engine::Time::time, 0.021f);
    Seconds(2.0f);
    EXPECT_NEAR(position().y, kStanding + 6.0f, 0.05f);
    EXPECT_GT(position().z, 2.5f);
    EXPECT_FLOAT_EQ(basic().hp, 100.0f);

    // Back off the roof's far edge: a drop of 6 units hurts.
    Seconds(4.0f);
    motor->inputMoveDirection = Vector3(0.0f);
    Seconds(2.0f);
    ASSERT_NEAR(position().y, kStanding, 0.05f);
    EXPECT_LT(basic().hp, 100.0f);
    EXPECT_EQ(engine::AudioPlayLog::Count("BeAttack"), 1);
}

// Letting go with "Jump" keeps fall damage off until the trigger is left.
TEST_F(LadderTest, JumpLetsGoAtOnceWithoutFallDamage) {
    ASSERT_TRUE(WalkOnto());
    motor->inputMoveDirection = Vector3(0.0f);
    Seconds(3.0f);
    ASSERT_GT(position().y, kStanding + 4.0f);
    engine::Input::SetButton("Jump", true);
    Steps(1);
    engine::Input::SetButton("Jump", false);
    EXPECT_FALSE(ladders->latchedToLadder);
    EXPECT_TRUE(motor->enabled());
    EXPECT_FALSE(motor->CalFallDamage);
    // Dropping 4.5 units inside the trigger counts nothing; leaving it switches the damage on.
    Seconds(2.0f);
    EXPECT_NEAR(position().y, kStanding, 0.05f);
    EXPECT_FLOAT_EQ(basic().hp, 100.0f);
    EXPECT_FALSE(motor->CalFallDamage);
    motor->inputMoveDirection = {0.0f, 0.0f, -1.0f};
    Seconds(1.0f);
    EXPECT_TRUE(motor->CalFallDamage);
    EXPECT_FALSE(ladders->latchedToLadder);
}

TEST_F(LadderTest, ASecondLadderTakesOverAndTheFirstOnesExitIsIgnored) {
    auto* second = MakeLadder("Ladder2", {10.0f, kGround, 1.5f}, {10.0f, kGround + 3.0f, 4.5f});
    Steps(1);
    auto* first = ladder->GetComponent<engine::Collider>();
    ladders->OnTriggerEnter(first);
    ladders->OnTriggerEnter(second->GetComponent<engine::Collider>());
    EXPECT_EQ(ladders->currentLadder.get(), second);
    EXPECT_EQ(ladders->ladderName, "Ladder2");
    ladders->OnTriggerExit(first);
    EXPECT_TRUE(ladders->latchedToLadder);
    EXPECT_FALSE(motor->enabled());
    // Climbs along the second ladder's lean.
    Steps(1);
    EXPECT_NEAR(ladders->ladderMovement.z, 1.5f * 3.0f / std::sqrt(18.0f), 1e-4f);
}

}  // namespace
