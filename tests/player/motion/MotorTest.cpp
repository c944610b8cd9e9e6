#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "tests/player/motion/MotionFixture.h"

using namespace motiontest;
using engine::Vector3;

namespace {

class MotorTest : public MotionTest {};

// Moves its object along x at a steady speed and turns it about the vertical, every physics step.
class Mover : public engine::Behaviour {
public:
    float speed = 1.0f;
    float turn = 0.0f;  // degrees per second
    void FixedUpdate() override {
        auto* t = transform();
        t->SetPosition(t->position() + Vector3(speed * engine::Time::deltaTime, 0.0f, 0.0f));
        t->Rotate({0.0f, turn * engine::Time::deltaTime, 0.0f});
    }
};

TEST_F(MotorTest, WalksAtTheEllipseSpeedForTheDirectionScaledByTheFactor) {
    BuildPlayer();
    motor->movement.maxForwardSpeed = 6.0f;
    motor->movement.maxSidewaysSpeed = 3.0f;
    motor->movement.maxBackwardsSpeed = 2.0f;
    struct Case {
        Vector3 local;
        float expected;
    } cases[] = {
        {{0, 0, 1}, 6.0f},
        {{1, 0, 0}, 3.0f},
        {{0, 0, -1}, 2.0f},
        {{0, 0, 0}, 0.0f},
        // Half-way between forward and sideways lies on the ellipse, not on the larger axis.
        {{0.7071f, 0, 0.7071f}, 3.0f * 6.0f / std::sqrt(3.0f * 3.0f + 6.0f * 6.0f) * std::sqrt(2.0f)},
        // The length of the input does not change the limit.
        {{0, 0, 0.2f}, 6.0f},
    };
    for (auto& c : cases) EXPECT_NEAR(motor->MaxSpeedInDirection(c.local), c.expected, 1e-3f) << c.local.x;
}

TEST_F(MotorTest, WalksOnFlatGroundAtTheAskedSpeedAndStopsAtAWall) {
    Ground();
    Box("Wall", {0.0f, kGround + 2.0f, 6.0f}, {10.0f, 4.0f, 1.0f});
    BuildPlayer();
    motor->inputMoveDirection = {0.0f, 0.0f, 1.0f};
    Seconds(0.5f);
    // 3 units a second once accelerated (30 a second squared takes 0.1 s).
    EXPECT_NEAR(motor->movement.velocity.z, 3.0f, 0.05f);
    EXPECT_TRUE(motor->IsGrounded());

    // Worn out, the player walks at half speed.
    basic().vit = 2.0f;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(motor->moveFactor, 0.5f);
    EXPECT_NEAR(motor->movement.velocity.z, 1.5f, 0.05f);

    basic().vit = 100.0f;
    Seconds(4.0f);
    // The wall's face is at z = 5.5; the capsule's radius keeps it 0.4 short.
    EXPECT_NEAR(position().z, 5.1f, 0.05f);
    EXPECT_NEAR(motor->movement.velocity.z, 0.0f, 0.05f);
    EXPECT_NEAR(position().y, kStanding, 0.05f);
}

TEST_F(MotorTest, ClimbsAStepWithinTheControllersStepOffsetOnly) {
    struct Case {
        float height;
        bool climbs;
    } cases[] = {{0.15f, true}, {0.6f, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.height);
        engine().Reset();
        engine().BeginBuild();
        Ground();
        Box("Step", {0.0f, kGround + c.height * 0.5f, 6.0f}, {10.0f, c.height, 6.0f});
        BuildPlayer();
        motor->inputMoveDirection = {0.0f, 0.0f, 1.0f};
        Seconds(3.0f);
        if (c.climbs) {
            EXPECT_GT(position().z, 4.0f);
            EXPECT_NEAR(position().y, kStanding + c.height, 0.05f);
        } else {
            EXPECT_NEAR(position().z, 2.6f, 0.05f);
            EXPECT_NEAR(position().y, kStanding, 0.05f);
        }
    }
}

TEST_F(MotorTest, JumpsFromTheGroundAtTheSquareRootOfTwentyAndLands) {
    Ground();
    BuildPlayer();
    motor->WillJump();
    Steps(1);
    EXPECT_TRUE(motor->IsJumping());
    EXPECT_FALSE(motor->IsGrounded());
    EXPECT_NEAR(motor->movement.velocity.y, std::sqrt(20.0f), 0.01f);
    // Cleared at the first frame in the air: one press is one jump.
    EXPECT_FALSE(motor->inputJump);
    float peak = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        peak = std::max(peak, position().y - kStanding);
    }
    EXPECT_NEAR(peak, 1.0f, 0.1f);
    EXPECT_TRUE(motor->IsGrounded());
    EXPECT_FALSE(motor->IsJumping());
}

// A press stays good for 0.2 s: one that the ground could not take at once jumps only while fresh.
TEST_F(MotorTest, JumpsOnlyWithinThePressWindow) {
    struct Case {
        float wait;
        bool jumps;
    } cases[] = {{0.1f, true}, {0.3f, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.wait);
        engine().Reset();
        engine().BeginBuild();
        Ground();
        BuildPlayer();
        motor->jumping.enabled = false;
        motor->WillJump();
        Seconds(c.wait);
        motor->jumping.enabled = true;
        Steps(1);
        EXPECT_EQ(motor->IsJumping(), c.jumps);
    }
}

TEST_F(MotorTest, JumpButtonIsIgnoredWhileCrouched) {
    Ground();
    BuildPlayer();
    info->useCount = 1;
    motor->WillJump();
    EXPECT_FALSE(motor->inputJump);
    info->useCount = 2;
    motor->WillJump();
    EXPECT_TRUE(motor->inputJump);
}

TEST_F(MotorTest, SlidesDownGroundTooSteepToStandOn) {
    // A 60 degree face falling towards -z, above a floor.
    Ground();
    auto* go = engine::GameObject::Create("Slope");
    auto* mesh = go->AddComponent<engine::MeshCollider>();
    const float h = 10.0f * std::tan(60.0f * engine::Math::Deg2Rad);
    mesh->SetMesh({{-5, kGround, 0}, {5, kGround, 0}, {-5, kGround + h, 10}, {5, kGround + h, 10}},
                  {0, 2, 1, 1, 2, 3});
    BuildPlayer({0.0f, kGround + h * 0.5f + 1.2f, 5.0f});
    bool slid = false;
    for (int i = 0; i < 50 && !slid; ++i) {
        Steps(1);
        slid = motor->IsSliding();
    }
    ASSERT_TRUE(slid);
    const float z = position().z;
    Steps(10);
    EXPECT_LT(position().z, z - 0.5f);
}

TEST_F(MotorTest, RidesAMovingPlatformAndItsTurn) {
    Ground();
    auto* deck = Box("Deck", {0.0f, kGround + 0.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
    BuildPlayer({0.0f, kStanding + 1.0f, 0.0f});
    auto* mover = deck->gameObject()->AddComponent<Mover>();
    mover->speed = 1.0f;
    mover->turn = 10.0f;
    Seconds(2.0f);
    EXPECT_NEAR(position().x, 2.0f, 0.15f);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 20.0f, 1.5f);
    EXPECT_TRUE(motor->IsGrounded());
}

}  // namespace
