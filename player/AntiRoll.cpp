/*
 * Compares the spring travel of two wheels each physics step and turns the difference into
 * opposite forces on the body, each applied only where its wheel is grounded.
 */
#include "player/AntiRoll.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void AntiRoll::Start() {
    mRigidbody = GetComponent<engine::Rigidbody>();
}

float AntiRoll::Travel(const engine::WheelCollider& wheel, bool& grounded) {
    engine::WheelHit hit;
    grounded = wheel.GetGroundHit(hit);
    if (!grounded) return 1.0f;
    const engine::Vector3 local = wheel.transform()->InverseTransformPoint(hit.point);
    // In wheel space -y is the depth of the contact below the centre: with radius 0.5,
    // suspensionDistance 0.2 and contact 0.6 below, travel is 0.1 / 0.2 = 0.5.
    return (-local.y - wheel.radius) / wheel.suspensionDistance;
}

void AntiRoll::FixedUpdate() {
    if (!mRigidbody || !WheelL || !WheelR) return;
    bool groundedL = false, groundedR = false;
    const float travelL = Travel(*WheelL, groundedL);
    const float travelR = Travel(*WheelR, groundedR);
    // With travel 0.25 left and 0.75 right, f is -0.5 * 5000 = -2500: the body is pushed up at the
    // left wheel and down at the right.
    const float f = (travelL - travelR) * antiRoll;
    if (groundedL)
        mRigidbody->AddForceAtPosition(WheelL->transform()->up() * -f, WheelL->transform()->position());
    if (groundedR)
        mRigidbody->AddForceAtPosition(WheelR->transform()->up() * f, WheelR->transform()->position());
}
