#include <gtest/gtest.h>

#include <vector>

#include "CarFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {

// Getting in puts the player in the seat with his body off and the HUD on driving; getting out
// puts him 2.5 above the seat at the top of the hierarchy with only his yaw.
TEST_F(CarTest, GettingInAndOut) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    StepSeconds(4.0f);
    auto* body = car->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(car->wheelCollider->activeSelf());  // the player is outside its zone

    car->StartDrive();
    EXPECT_TRUE(car->IsDrive);
    EXPECT_TRUE(info->isDrive);
    EXPECT_EQ(info->cur_carBase.get(), car);
    EXPECT_EQ(joystick->cur_moveActionType, MoveActionType::car);
    EXPECT_EQ(player->transform()->parent(), car->setObj->transform());
    EXPECT_FALSE(player->GetComponent<engine::CharacterController>()->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(car->wheelCollider->activeSelf());
    EXPECT_FALSE(car->bottomBox->activeSelf());
    EXPECT_TRUE(hud->action_carObjs->activeSelf());
    EXPECT_TRUE(hud->CarOffBtn->gameObject()->activeSelf());
    StepSeconds(1.0f);
    EXPECT_TRUE(car->light->activeSelf());

    player->transform()->SetRotation(engine::Math::Euler(10, 30, 5));
    const engine::Vector3 seat = car->setObj->transform()->position();
    hud->OnMainCarOffBtnPressed();
    EXPECT_FALSE(car->IsDrive);
    EXPECT_FALSE(info->isDrive);
    EXPECT_FALSE(info->cur_carBase);
    EXPECT_EQ(joystick->cur_moveActionType, MoveActionType::normal);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_NEAR(engine::Math::Distance(player->transform()->position(), seat + engine::Vector3(0, 2.5f, 0)),
                0, 1e-3f);
    const engine::Vector3 e = player->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_TRUE(player->GetComponent<engine::CharacterController>()->enabled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(hud->action_carObjs->activeSelf());
    EXPECT_FALSE(hud->CarOffBtn->gameObject()->activeSelf());
    Step();
    EXPECT_FALSE(car->light->activeSelf());
}

// Full gas in the second gear gives each driven wheel 600 / 2.71; off the gas the rear wheels hold
// with 5, the brake control puts 100 on the front wheels; a frame without input drives with none.
TEST_F(CarTest, TorqueAndBrakesFromTheInput) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    Step();
    car->StartDrive();
    CarControl* control = car->carcontrol.get();
    struct Case {
        bool gas, back, brake;
        float rear, front, rearBrake, frontBrake;
    } cases[] = {
        {true, false, false, 600.0f / 2.71f, 0, 0, 0},
        {true, true, false, 600.0f / 2.71f, 0, 0, 0},  // gas wins
        {false, true, false, -600.0f / 2.71f, 0, 0, 0},
        {false, false, true, 0, 0, 5, 100},
    };
    for (const auto& c : cases) {
        info->isGasPress = c.gas;
        info->isBackCar = c.back;
        info->isCarBrake = c.brake;
        Step();
        EXPECT_EQ(control->CurrentGear, 1);
        EXPECT_NEAR(control->Wheel_RL->motorTorque, c.rear, 0.1f);
        EXPECT_NEAR(control->Wheel_RR->motorTorque, c.rear, 0.1f);
        EXPECT_NEAR(control->Wheel_FL->motorTorque, c.front, 0.1f);
        EXPECT_FLOAT_EQ(control->Wheel_RL->brakeTorque, c.rearBrake);
        EXPECT_FLOAT_EQ(control->Wheel_FL->brakeTorque, c.frontBrake);
        EXPECT_EQ(control->inputAxis, engine::Vector2(0.0f));
    }
}

// With the real wheels: the gas takes the car up to 20 km/h and it coasts there with no torque;
// steering turns it; the brake stops it.
TEST_F(CarTest, StraightRunOnTheRealWheels) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    Step();
    car->StartDrive();
    CarControl* control = car->carcontrol.get();
    const engine::Vector3 start = car->transform()->position();
    info->isGasPress = true;
    float top = 0.0f;
    bool coasted = false;
    for (int i = 0; i < 60 * 25; ++i) {
        Step();
        top = std::max(top, control->Speed);
        coasted |= control->Speed > control->maxSpeed && control->Wheel_RL->motorTorque == 0.0f;
    }
    EXPECT_GT(top, 19.0f);
    EXPECT_LT(top, 24.0f);
    EXPECT_TRUE(coasted);
    EXPECT_EQ(control->CurrentGear, 1);  // 20 km/h never turns the engine past either limit
    const engine::Vector3 moved = car->transform()->position() - start;
    EXPECT_GT(moved.z, 80.0f);
    EXPECT_NEAR(moved.x, 0.0f, 2.0f);
    EXPECT_GT(car->transform()->up().y, 0.95f);
    EXPECT_NEAR(player->transform()->position().z, car->setObj->transform()->position().z, 1e-3f);

    info->car_direction = 1.0f;
    StepSeconds(3.0f);
    EXPECT_GT(car->transform()->eulerAngles().y, 10.0f);
    EXPECT_LT(car->transform()->eulerAngles().y, 180.0f);

    info->isGasPress = false;
    info->car_direction = 0.0f;
    info->isCarBrake = true;
    StepSeconds(8.0f);
    EXPECT_LT(control->Speed, 14.0f);
}

// On a lift the wheels spin up freely under the gas: first the lowest gear that keeps the engine
// above 1000 rpm, then up gear by gear each time it passes 3000; at rest no gear qualifies and the
// top one stays.
TEST_F(CarTest, GearsShiftUpWithTheWheelsOnALift) {
    CarBaseLogic* car = Spawn("600101", {0, kFloor + 0.5f, 6});
    Step();
    car->StartDrive();
    car->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    CarControl* control = car->carcontrol.get();
    // The engine reads the front wheels: off the ground they turn only when driven.
    control->Type = MortorType::FourWheel;
    info->isGasPress = true;
    std::vector<int> gears{control->CurrentGear};
    for (int i = 0; i < 60 * 6; ++i) {
        Step();
        if (control->CurrentGear != gears.back()) gears.push_back(control->CurrentGear);
    }
    EXPECT_EQ(gears, (std::vector<int>{1, 0, 1, 2, 3, 4, 5}));

    info->isGasPress = false;
    const int top = control->CurrentGear;
    StepSeconds(3.0f);
    EXPECT_EQ(control->CurrentGear, top);
}

}  // namespace
