#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

// Holds one axle level: the wheel whose spring is compressed more is pushed down, the other up.
class AntiRoll : public engine::Behaviour {
public:
    engine::Ref<engine::WheelCollider> WheelL, WheelR;
    float antiRoll = 5000.0f;

    void Start() override;
    void FixedUpdate() override;

    // 1 fully extended, 0 fully compressed; 1 off the ground.
    static float Travel(const engine::WheelCollider& wheel, bool& grounded);

private:
    engine::Ref<engine::Rigidbody> mRigidbody;
};
