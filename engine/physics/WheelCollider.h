#pragma once
#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

// A wheel of the rigid body above it, as a ray along the object's down direction: a suspension
// spring, motor and brake torque, steering, and tyre grip. It is no Bullet shape, so it reports no
// contacts, and its ray passes over the colliders of its own body.
class WheelCollider : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float mass = 20.0f;
    float wheelDampingRate = 0.25f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;  // degrees about the object's up

    float rpm() const { return mAngularVelocity * 60.0f / (2.0f * Math::PI); }
    bool isGrounded() const { return mGrounded; }
    bool GetGroundHit(WheelHit& hit) const;

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeOffset() const override { return center; }
    bool IsBulletShape() const override { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One fixed step: finds the ground and pushes the body.
    void Simulate(float dt);

private:
    float mAngularVelocity = 0.0f;  // radians per second
    float mLastCompression = -1.0f;
    bool mGrounded = false;
    WheelHit mHit;
};

}  // namespace engine
