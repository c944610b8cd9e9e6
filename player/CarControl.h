#pragma once
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "player/MortorType.h"

class CarBaseLogic;

// The drive train: turns the frame's driving input into wheel torque, brakes and steering, and
// picks one of six gears by engine speed. Works only while its car is driven.
class CarControl : public engine::Behaviour {
public:
    MortorType Type = MortorType::Rear;
    engine::Ref<engine::WheelCollider> Wheel_FL, Wheel_FR, Wheel_RL, Wheel_RR;
    std::array<float, 6> GearRatio{4.31f, 2.71f, 1.88f, 1.41f, 1.13f, 0.93f};
    int CurrentGear = 1;
    float EngineTorque = 600.0f;
    float MaxEngineRPM = 3000.0f;
    float MinEngineRPM = 1000.0f;
    float SteerAngle = 10.0f;
    engine::Ref<engine::Transform> COM;
    float Speed = 0.0f;  // km/h
    float maxSpeed = 20.0f;
    float EngineRPM = 0.0f;
    float motorInput = 0.0f;
    // Written by the car's logic every frame and consumed here.
    engine::Vector2 inputAxis{0.0f, 0.0f};
    bool inputBrake = false;
    float steerAngleTemp = 0.0f;

    void Start() override;
    void Update() override;
    void ShiftGears();

private:
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<CarBaseLogic> mCar;

    void Drive();
};
