/*
 * Simulates a vehicle wheel with one ray per fixed step in place of a collision shape. Enabling
 * registers the wheel with the physics world. Simulate casts down from the hub, works out the
 * suspension load, and uses that load to limit the drive, brake and sideways forces it applies to
 * the body at the contact point. Spin, last compression and the ground hit are kept between steps
 * for rpm, the damper and GetGroundHit.
 */
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Works on the size of the slip, whatever its sign. With the default curve a slip of 0.6 lies
// halfway between 0.4 and 0.8, giving 1 + (0.5 - 1) * 0.2 / 0.4 = 0.75.
float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::abs(slip);
    float v;
    if (s <= extremumSlip)
        v = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
    else if (s <= asymptoteSlip)
        v = extremumValue + (asymptoteValue - extremumValue) * (s - extremumSlip) /
                                std::max(asymptoteSlip - extremumSlip, 1e-6f);
    else
        v = asymptoteValue;
    return v * stiffness;
}

std::unique_ptr<btCollisionShape> WheelCollider::CreateShape(const Vector3&) const {
    return std::make_unique<btEmptyShape>();
}

void WheelCollider::OnEnable() {
    Collider::OnEnable();
    PhysicsWorld::Instance().AddWheel(this);
}

void WheelCollider::OnDisable() {
    Collider::OnDisable();
    PhysicsWorld::Instance().RemoveWheel(this);
    mGrounded = false;
    mLastCompression = -1.0f;
}

void WheelCollider::OnDestroy() {
    PhysicsWorld::Instance().RemoveWheel(this);
    Collider::OnDestroy();
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!mGrounded || !isActiveAndEnabled()) return false;
    hit = mHit;
    return true;
}

void WheelCollider::Simulate(float dt) {
    Rigidbody* rb = attachedRigidbody();
    // Cleared before the early return, so a wheel without a usable body reports no contact.
    mGrounded = false;
    if (!rb || !rb->body() || !isActiveAndEnabled() || dt <= 0.0f) return;
    Transform* t = transform();
    const Vector3 up = Math::Normalize(t->up());
    const Vector3 origin = t->TransformPoint(center);
    const float reach = suspensionDistance + radius;
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);

    RaycastHit ray;
    Physics::IgnoreList ignore{rb->gameObject()};
    // A kinematic body skips the ray, so its wheels spin as if in the air.
    bool onGround =
        !rb->isKinematic() && Physics::Raycast(origin, -up, ray, reach, LayerMask::DefaultRaycastLayers,
                                               QueryTriggerInteraction::Ignore, ignore);
    if (!onGround) {
        // In the air the wheel spins under its own torques.
        mAngularVelocity += motorTorque / inertia * dt;
        float brake = (brakeTorque + wheelDampingRate) / inertia * dt;
        float sign = mAngularVelocity >= 0.0f ? 1.0f : -1.0f;
        // Braking stops at zero instead of pushing the spin past it into reverse.
        mAngularVelocity = std::abs(mAngularVelocity) <= brake ? 0.0f : mAngularVelocity - sign * brake;
        mLastCompression = -1.0f;
        return;
    }

    // Suspension: a spring about its target position plus a damper on the compression speed.
    float compression = std::clamp(reach - ray.distance, 0.0f, suspensionDistance);
    // A negative last compression marks a wheel that was in the air or disabled; taking the speed
    // as 0 avoids a false damper kick on landing.
    float compressionSpeed = mLastCompression < 0.0f ? 0.0f : (compression - mLastCompression) / dt;
    mLastCompression = compression;
    // With a distance of 0.3 and a target of 0.5, rest is 0.15, so the spring pushes only once
    // compressed beyond that.
    float rest = suspensionDistance * (1.0f - suspensionSpring.targetPosition);
    float load = suspensionSpring.spring * (compression - rest) + suspensionSpring.damper * compressionSpeed;
    // The ground can push the wheel but not pull it down.
    load = std::max(load, 0.0f);
    // Closer than the radius, compression is already at its limit, so a push growing with depth is
    // added: at half the radius, 5 times the body's mass.
    if (ray.distance < radius) load += rb->mass() * 10.0f * (radius - ray.distance) / std::max(radius, 1e-3f);

    // Tyre directions on the ground plane.
    Vector3 n = ray.normal;
    Vector3 forward = Math::Rotate(Math::AngleAxis(steerAngle, up), t->forward());
    forward = Math::Normalize(Math::ProjectOnPlane(forward, n));
    Vector3 side = Math::Normalize(Math::Cross(n, forward));
    Vector3 groundVelocity = rb->GetPointVelocity(ray.point);
    float vForward = Math::Dot(groundVelocity, forward);
    float vSide = Math::Dot(groundVelocity, side);

    // The wheel's mass shares the body's; a quarter of the body per wheel is a fair split.
    float share = rb->mass() * 0.25f;

    // Along the wheel: motor drive, and brakes that stop the ground speed at most; all within grip.
    float drive = motorTorque / std::max(radius, 1e-3f);
    float brakeLimit = brakeTorque / std::max(radius, 1e-3f);
    // The force that would stop the share within this step, capped by the brakes: a share of 300
    // at speed 2 with dt 0.02 asks for -30000, but a torque of 500 on a radius of 0.5 allows only
    // -1000.
    float brakeForce = std::clamp(-vForward * share / dt, -brakeLimit, brakeLimit);
    float wanted = drive + brakeForce;
    float gripForward = forwardFriction.extremumValue * forwardFriction.stiffness * load;
    float fForward = std::clamp(wanted, -gripForward, gripForward);
    // The tyre rolls with the ground, spinning ahead of it by whatever drive the grip cannot take.
    float excess = wanted - fForward;
    float slipForward = excess / std::max(share, 1e-3f) * dt * 10.0f;
    mAngularVelocity = (vForward + slipForward) / std::max(radius, 1e-3f);
    if (brakeTorque > 0.0f && std::abs(vForward) < 0.05f) mAngularVelocity = 0.0f;

    // Across the wheel: cancel the sideways speed, within grip.
    float gripSide = sidewaysFriction.extremumValue * sidewaysFriction.stiffness * load;
    // The factor 0.5 takes out at most half of the share's sideways speed per step.
    float fSide = std::clamp(-vSide * share * 0.5f / dt, -gripSide, gripSide);

    Vector3 force = up * load + forward * fForward + side * fSide;
    rb->AddForceAtPosition(force, ray.point);

    mGrounded = true;
    mHit.collider = ray.collider;
    mHit.point = ray.point;
    mHit.normal = n;
    mHit.forwardDir = forward;
    mHit.sidewaysDir = side;
    mHit.force = load;
    mHit.forwardSlip = slipForward;
    mHit.sidewaysSlip = vSide;
}

}  // namespace engine
