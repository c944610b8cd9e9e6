/*
 * Runs one driving step per frame: it measures speed and engine revolutions, picks the gear from
 * them, then writes steering, motor torque and brakes to the wheels. The input is cleared at the
 * end, so the car's logic has to write it again for every frame. Wheels that are not assigned are
 * skipped by the small helpers.
 */
#include "player/CarControl.h"

#include "engine/GameObject.h"
#include "player/CarBaseLogic.h"

namespace {

float Rpm(const engine::Ref<engine::WheelCollider>& w) {
    return w ? w->rpm() : 0.0f;
}

void SetMotor(const engine::Ref<engine::WheelCollider>& w, float torque) {
    if (w) w->motorTorque = torque;
}

void SetBrake(const engine::Ref<engine::WheelCollider>& w, float torque) {
    if (w) w->brakeTorque = torque;
}

void SetSteer(const engine::Ref<engine::WheelCollider>& w, float angle) {
    if (w) w->steerAngle = angle;
}

}  // namespace

void CarControl::Start() {
    mRigidbody = GetComponent<engine::Rigidbody>();
    mCar = GetComponent<CarBaseLogic>();
    // Both components are fetched before this return, so a car without a COM marker still drives,
    // with its default centre of mass.
    if (!mRigidbody || !COM) return;
    // Lower than the marker, so the car sits heavy on its wheels.
    const engine::Vector3 marker = COM->localPosition();
    const engine::Vector3 scale = transform()->localScale();
    // The marker is scaled by the car but the 0.4 is not: marker height 0.5 at scale 2 gives 1.0 -
    // 0.4 = 0.6.
    mRigidbody->SetCenterOfMass({marker.x * scale.x, marker.y * scale.y - 0.4f, marker.z * scale.z});
}

void CarControl::Update() {
    if (!mCar || !mCar->IsDrive || !mRigidbody) return;
    Drive();
}

void CarControl::Drive() {
    const float velocity = engine::Math::Magnitude(mRigidbody->velocity());
    Speed = velocity * 3.6f;
    mRigidbody->SetDrag(velocity / 100.0f);

    // Uses the gear of the last frame: front wheels at 300 rpm in gear 1 give 300 * 2.71 = 813.
    EngineRPM = (Rpm(Wheel_FL) + Rpm(Wheel_FR)) * 0.5f * GearRatio[CurrentGear];
    ShiftGears();

    motorInput = inputAxis.y;
    steerAngleTemp = SteerAngle * inputAxis.x;
    SetSteer(Wheel_FL, steerAngleTemp);
    SetSteer(Wheel_FR, steerAngleTemp);

    if (Speed > maxSpeed) {
        for (auto* w : {&Wheel_FL, &Wheel_FR, &Wheel_RL, &Wheel_RR}) SetMotor(*w, 0.0f);
    } else {
        const float torque = inputAxis.y * EngineTorque / GearRatio[CurrentGear];
        // The two tests overlap on purpose of layout: a type that is neither Front nor Rear passes
        // both and drives all four wheels.
        if (Type != MortorType::Front) {
            SetMotor(Wheel_RL, torque);
            SetMotor(Wheel_RR, torque);
        }
        if (Type != MortorType::Rear) {
            SetMotor(Wheel_FL, torque);
            SetMotor(Wheel_FR, torque);
        }
    }

    // Off the gas the rear wheels hold a little; the brake control works on the front wheels.
    const float rearBrake = inputAxis.y == 0.0f ? 5.0f : 0.0f;
    SetBrake(Wheel_RL, rearBrake);
    SetBrake(Wheel_RR, rearBrake);
    const float frontBrake = inputBrake ? 100.0f : 0.0f;
    SetBrake(Wheel_FL, frontBrake);
    SetBrake(Wheel_FR, frontBrake);

    inputAxis = {0.0f, 0.0f};
    inputBrake = false;
}

void CarControl::ShiftGears() {
    const float r = Rpm(Wheel_FL);
    const float engineRpm = EngineRPM;
    const int before = CurrentGear;
    const int last = static_cast<int>(GearRatio.size()) - 1;
    if (engineRpm >= MaxEngineRPM) {
        // Takes the lowest gear that stays under the limit. At 1200 wheel rpm, gear 1 gives 3252
        // and gear 2 gives 2256, so gear 2 is chosen.
        for (int i = 0; i <= last; ++i)
            if (r * GearRatio[i] < MaxEngineRPM) {
                CurrentGear = i;
                break;
            }
    }
    if (engineRpm <= MinEngineRPM) {
        int chosen = before;
        // Searches from the top gear down. At 300 wheel rpm only gear 0 passes 1000, with 1293;
        // near standstill none does and the gear stays.
        for (int j = last; j >= 0; --j)
            if (r * GearRatio[j] > MinEngineRPM) {
                chosen = j;
                break;
            }
        CurrentGear = chosen;
    }
}
