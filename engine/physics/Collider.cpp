/*
 * Keeps the physics world informed about one collider. Activation and trigger changes go through
 * the world's Refresh, destruction goes through Unregister, and a changed shape is only marked so
 * that it can be rebuilt later. mMode decides which route applies; this code reads it but does not
 * set it.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// PairTracker orders the two sides of a pair by this serial.
Collider::Collider() : mSerial(++PhysicsWorld::Instance().mNextSerial) {}

Collider::~Collider() {
    // Normally OnDestroy has left the world already; this covers objects freed without it.
    if (mMode != Mode::None || mInWorld) PhysicsWorld::Instance().Unregister(this);
}

void Collider::SetEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    Engine::Instance().RefreshActivation(gameObject());
}

void Collider::SetIsTrigger(bool value) {
    if (mIsTrigger == value) return;
    mIsTrigger = value;
    auto& world = PhysicsWorld::Instance();
    // Leaves and comes back, so that it is filed in the right group and pairs start afresh.
    if (mMode != Mode::None) {
        bool on = isActiveAndEnabled();
        mEnabled = false;
        world.Refresh(this);
        mEnabled = true;
        if (on) world.Refresh(this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject()->GetComponentInParent<Rigidbody>();
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
    Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector3 origin = t->TransformPoint(ShapeOffset());
    // Position and rotation are undone but scale is not: at scale 2, a point 1 unit from the
    // origin stays at 1, so ContainsLocal is given the scale to allow for it.
    Vector3 local = Math::Rotate(Math::Inverse(t->rotation()), worldPoint - origin);
    return ContainsLocal(local, scale);
}

void Collider::Awake() {}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Refresh(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Refresh(this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Instance().Unregister(this);
}

void Collider::ShapeChanged() {
    mShapeDirty = true;
    // In Mode::None the dirty flag alone records the change.
    if (mMode == Mode::Standalone) PhysicsWorld::Instance().MarkShapeDirty(this);
    if (mMode == Mode::Compound && mBody) mBody->MarkDirty();
}

}  // namespace engine
