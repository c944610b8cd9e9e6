#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class ControllerTest : public PhysicsTest {
protected:
    // The controller stands with its pivot (capsule centre) at height 1 on the floor.
    CharacterController* StandingPlayer(const Vector3& at = {0, 1.02f, 0}) {
        Floor();
        auto* cc = Controller(at);
        cc->Move({0, -0.1f, 0});
        return cc;
    }
    // Walks along +x for a second of fixed steps, pressed down the way a motor presses it.
    void Walk(CharacterController* cc, float seconds = 1.0f, float stride = 0.05f) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) cc->Move({stride, -0.3f, 0});
    }
    // A ramp rising along +x from x = 1, as a mesh.
    void Ramp(float degrees) {
        float len = 6.0f, rise = len * std::tan(degrees * Math::Deg2Rad);
        auto* go = GameObject::Create("Ramp");
        auto* mesh = go->AddComponent<MeshCollider>();
        mesh->SetMesh({{1, 0, -3}, {1, 0, 3}, {1 + len, rise, -3}, {1 + len, rise, 3}}, {0, 1, 2, 2, 1, 3});
    }
};

TEST_F(ControllerTest, LandsAndReportsBelow) {
    Floor();
    auto* cc = Controller({0, 3, 0});
    auto* rec = cc->gameObject()->AddComponent<Recorder>();
    int flags = 0;
    for (int i = 0; i < 40 && !(flags & Below); ++i) flags = cc->Move({0, -0.1f, 0});
    EXPECT_EQ(flags, Below);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 1.0f, 0.02f);
    ASSERT_FALSE(rec->hits.empty());
    auto& h = rec->hits.back();
    EXPECT_EQ(h.gameObject()->name, "Floor");
    EXPECT_NEAR(h.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(h.moveDirection.y, -1.0f, 1e-3f);
    EXPECT_EQ(h.controller, cc);
}

TEST_F(ControllerTest, CeilingReportsAbove) {
    auto* cc = StandingPlayer();
    Box("Ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});
    int flags = cc->Move({0, 1, 0});
    EXPECT_TRUE(flags & Above);
    EXPECT_LT(cc->transform()->position().y, 1.4f);
}

TEST_F(ControllerTest, WallStopsAndReportsSides) {
    auto* cc = StandingPlayer();
    Box("Wall", {2, 1, 0}, {1, 4, 4});
    int flags = 0;
    for (int i = 0; i < 50; ++i) flags |= cc->Move({0.05f, -0.3f, 0});
    EXPECT_TRUE(flags & Sides);
    EXPECT_NEAR(cc->transform()->position().x, 1.0f, 0.03f);
}

TEST_F(ControllerTest, StepsUpToItsStepOffsetOnly) {
    // A slow stride lands the capsule on the step's edge, whose slanted normal is no slope.
    struct Case {
        float stepHeight;
        float stride;
        bool climbs;
    } cases[] = {{0.2f, 0.05f, true}, {0.2f, 0.02f, true}, {0.28f, 0.02f, true}, {0.5f, 0.05f, false}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.stepHeight << " stride " << c.stride);
        engine().Reset();
        auto* cc = StandingPlayer();
        cc->stepOffset = 0.3f;
        Box("Step", {3, c.stepHeight * 0.5f, 0}, {2, c.stepHeight, 4});
        Walk(cc, 0.075f / c.stride, c.stride);
        Vector3 p = cc->transform()->position();
        if (c.climbs) {
            EXPECT_GT(p.x, 2.5f);
            EXPECT_NEAR(p.y, 1.0f + c.stepHeight, 0.03f);
        } else {
            EXPECT_LT(p.x, 1.6f);
            EXPECT_NEAR(p.y, 1.0f, 0.03f);
        }
    }
}

TEST_F(ControllerTest, ClimbsSlopesUpToItsLimitOnly) {
    struct Case {
        float degrees;
        bool climbs;
    } cases[] = {{25.0f, true}, {60.0f, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.degrees);
        engine().Reset();
        auto* cc = StandingPlayer();
        cc->slopeLimit = 45.0f;
        Ramp(c.degrees);
        Walk(cc, 2.0f);
        float y = cc->transform()->position().y;
        if (c.climbs)
            EXPECT_GT(y, 1.5f);
        else
            EXPECT_LT(y, 1.35f);
    }
}

TEST_F(ControllerTest, DisabledControllerDoesNothing) {
    auto* cc = StandingPlayer();
    auto* rec = cc->gameObject()->AddComponent<Recorder>();
    cc->SetEnabled(false);
    Vector3 before = cc->transform()->position();
    EXPECT_EQ(cc->Move({0, -1, 0}), 0);
    EXPECT_EQ(cc->Move({1, 0, 0}), 0);
    EXPECT_EQ(cc->transform()->position(), before);
    EXPECT_TRUE(rec->hits.empty());
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(ControllerTest, SimpleMoveFallsUnderItsOwnGravity) {
    Floor();
    auto* cc = Controller({0, 10, 0});
    // Half a second of fixed steps: a free fall of about 9.81 * 0.5^2 / 2 = 1.23.
    Time::deltaTime = 0.02f;
    for (int i = 0; i < 25; ++i) cc->SimpleMove({0, 0, 0});
    EXPECT_NEAR(10.0f - cc->transform()->position().y, 1.23f, 0.06f);
    EXPECT_NEAR(cc->velocity().y, -9.81f * 0.5f, 0.3f);
    for (int i = 0; i < 200; ++i) cc->SimpleMove({1, 0, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(cc->velocity().x, 1.0f, 1e-3f);
}

TEST_F(ControllerTest, ResizesAndTeleports) {
    auto* cc = StandingPlayer();
    Box("Ceiling", {0, 2.3f, 0}, {4, 0.2f, 4});
    // Too tall to stand under a ceiling at 2.2: a move up stops at once.
    EXPECT_TRUE(cc->Move({0, 0.5f, 0}) & Above);
    cc->SetHeight(1.0f);
    cc->SetRadius(0.8f);  // shorter than twice the radius: a sphere of radius 0.8
    cc->transform()->SetPosition({10, 0.81f, 0});
    EXPECT_TRUE(cc->Move({0, -0.1f, 0}) & Below);
    EXPECT_NEAR(cc->transform()->position().y, 0.8f, 0.02f);
    EXPECT_NEAR(cc->transform()->position().x, 10.0f, 1e-4f);
    // The up-ray rule for standing up from a crouch: a ray from inside the capsule misses it.
    EXPECT_FALSE(Physics::Raycast(cc->transform()->position(), Math::Up, 1.0f));
}

TEST_F(ControllerTest, DoesNotPushBodies) {
    auto* cc = StandingPlayer();
    auto* crate = Box("Crate", {2, 0.5f, 0}, {1, 1, 1});
    auto* rb = crate->gameObject()->AddComponent<Rigidbody>();
    StepSeconds(0.5f);
    Vector3 before = crate->transform()->position();
    Walk(cc, 1.0f);
    EXPECT_NEAR(cc->transform()->position().x, 1.0f, 0.05f);
    StepSeconds(0.2f);
    EXPECT_NEAR(crate->transform()->position().x, before.x, 1e-3f);
    EXPECT_FALSE(rb->isKinematic());
}

// A creature's body: a kinematic box that its walk, not the physics, moves.
BoxCollider* MovingBody(const Vector3& at, const Vector3& size) {
    auto* box = PhysicsTest::Box("Dog", at, size);
    box->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    return box;
}

TEST_F(ControllerTest, ABodyThatWalkedIntoTheCapsuleIsWalkedOutOfOnTheGround) {
    struct Case {
        float bodyX;
        float walk;
    } cases[] = {{0.0f, 0.05f}, {0.3f, 0.05f}, {0.3f, -0.05f}, {0.0f, 0.0f}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.bodyX << " " << c.walk);
        engine().Reset();
        auto* cc = StandingPlayer();
        MovingBody({c.bodyX, 0.375f, 0}, {1.1f, 0.55f, 0.45f});  // under the capsule's bottom
        float highest = 0.0f;
        for (int i = 0; i < 50; ++i) {
            cc->Move({c.walk, -0.3f, 0});
            highest = std::max(highest, cc->transform()->position().y);
        }
        EXPECT_NEAR(highest, 1.0f, 0.03f);
        EXPECT_NEAR(cc->transform()->position().x, c.walk * 50.0f, 0.03f);
    }
}

TEST_F(ControllerTest, NeverStepsOntoAMovingBodyAndStillMeetsItFromOutside) {
    auto* cc = StandingPlayer();
    MovingBody({3, 0.1f, 0}, {2, 0.2f, 4});  // low enough for a step
    Walk(cc, 1.5f);
    EXPECT_LT(cc->transform()->position().x, 1.7f);  // held at its edge
    EXPECT_NEAR(cc->transform()->position().y, 1.0f, 0.03f);
}

}  // namespace
