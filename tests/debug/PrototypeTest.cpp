/*
 * Tests three prototype components in small scenes built by hand: a ray that shows a drive button
 * for the car ahead, a car's collision damage and a jump that needs ground contact. Objects are
 * wired between BeginBuild and EndBuild, and frames are then stepped so that scripts and physics
 * can act. Results are read from the components' public fields and the rigidbody.
 */
#include <gtest/gtest.h>

#include "debug/CameraRay.h"
#include "debug/Car.h"
#include "debug/Jump.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace {

class PrototypeTest : public testsupport::EngineTest {};

TEST_F(PrototypeTest, DriveButtonFollowsTheCarAhead) {
    engine().BeginBuild();
    auto* carObject = engine::GameObject::Create("Car");
    carObject->tag = "Car";
    // The eye stays at the origin, so the car is 5 straight ahead of it. The ray needs the
    // collider to hit.
    carObject->transform()->SetPosition({0, 0, 5});
    carObject->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    auto* car = carObject->AddComponent<Car>();
    auto* eye = engine::GameObject::Create("Eye")->AddComponent<CameraRay>();
    eye->button = engine::GameObject::Create("DriveBtn");
    engine().EndBuild();
    Step();
    EXPECT_TRUE(eye->button->activeSelf());

    struct Case {
        int hp, power;
        bool shown;
    };
    // Exactly 40 keeps the button as it was; no power hides nothing.
    const Case cases[] = {
        {40, 100, true}, {39, 100, false}, {40, 100, false}, {300, 0, false}, {41, 1, true}};
    // The order of the cases matters, as each starts from the button state the last one left. At
    // 40 it stays shown, 39 hides it, and 40 again leaves it hidden. 300 without power does not
    // show it, 41 with power 1 does.
    for (const auto& c : cases) {
        car->carHp = c.hp;
        car->carPower = c.power;
        Step();
        EXPECT_EQ(eye->button->activeSelf(), c.shown) << c.hp << " " << c.power;
    }
}

TEST_F(PrototypeTest, CarTakesNoCollisionDamageStandingStill) {
    engine().BeginBuild();
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    auto* carObject = engine::GameObject::Create("Car");
    // The ground's top is at 0.5, so the car drops a little and comes to rest within the time
    // stepped; that gentle landing must cost none of its 300 points.
    carObject->transform()->SetPosition({0, 2, 0});
    carObject->AddComponent<engine::BoxCollider>();
    carObject->AddComponent<engine::Rigidbody>();
    auto* car = carObject->AddComponent<Car>();
    engine().EndBuild();
    StepSeconds(1.5f);
    EXPECT_EQ(car->carHp, 300);
}

TEST_F(PrototypeTest, JumpsOnlyAfterTouchingSomething) {
    engine().BeginBuild();
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    auto* jumper = engine::GameObject::Create("Jumper");
    // Half the box height is 0.1, so it rests exactly on the ground's top at 0.5.
    jumper->transform()->SetPosition({0, 0.6f, 0});
    jumper->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto* body = jumper->AddComponent<engine::Rigidbody>();
    auto* jump = jumper->AddComponent<Jump>();
    engine().EndBuild();
    // Set by hand because no frame has run yet to report the contact.
    jump->grounded = true;
    jump->DoJump();
    EXPECT_FALSE(jump->grounded);
    const auto afterFirst = body->velocity();
    jump->DoJump();
    // No step lies between the two jumps, so gravity cannot change the velocity and an exact
    // comparison holds.
    EXPECT_EQ(body->velocity(), afterFirst) << "no second push in the air";
    StepSeconds(2.0f);
    EXPECT_TRUE(jump->grounded) << "landing lets it jump again";
}

}  // namespace
