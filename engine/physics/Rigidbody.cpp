/*
 * Couples a scene object's transform to a Bullet rigid body whose shape is a compound of the
 * colliders that belong to it. Enabling the body or changing its centre of mass marks it dirty;
 * Rebuild then collects the colliders, makes their shapes, finds the centre of mass and puts the
 * body back into the world. PlaceBodyFromTransform carries the transform into Bullet and
 * WriteTransform carries the simulated pose back, both shifting by mCenterOfMass because Bullet's
 * body origin is the centre of mass. Forces and velocities go straight to the Bullet body and wake
 * it, but a kinematic body ignores them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bt::FromBt;
using bt::ToBt;

namespace {

// A stand-in shape for a body without colliders; it touches nothing.
btSphereShape& PlaceholderShape() {
    // One shape serves every empty body and is never freed, so no compound can outlive it.
    static btSphereShape* shape = new btSphereShape(0.01f);
    return *shape;
}

// The volume of the bounding box, used only as a weight: a sphere of radius 0.5 counts as 1. The
// lower limit keeps a flat shape from weighing nothing.
float ShapeVolume(const btCollisionShape* s) {
    btVector3 lo, hi;
    s->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), 1e-6f);
}

}  // namespace

Rigidbody::Rigidbody() {
    PhysicsWorld::Instance();
    mCompound = std::make_unique<btCompoundShape>(false);
    // The inertia of 1 per axis is provisional; ApplyMassProperties works out the real one once
    // the colliders are known.
    btRigidBody::btRigidBodyConstructionInfo info(mMass, nullptr, mCompound.get(), btVector3(1, 1, 1));
    mBody = std::make_unique<btRigidBody>(info);
    mBody->setUserIndex(PhysicsWorld::BodyObject);
    mBody->setUserPointer(this);
    mBody->setFlags(mBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

// Bullet's world keeps a plain pointer to mBody, so the body has to leave before the members are
// freed.
Rigidbody::~Rigidbody() {
    if (mInWorld) PhysicsWorld::Instance().RemoveBody(this);
}

void Rigidbody::Awake() {}

void Rigidbody::OnEnable() {
    mDirty = true;
    PhysicsWorld::Instance().AddBody(this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().RemoveBody(this);
}

void Rigidbody::OnDestroy() {
    auto& world = PhysicsWorld::Instance();
    world.RemoveBody(this);
    // Triggers left behind on a living object no longer move with a body.
    if (!gameObject()->IsDestroyed()) world.RefreshCollidersUnder(this);
}

// The index is the compound's child number. A body without colliders still has the placeholder as
// child 0, for which this gives null.
Collider* Rigidbody::ChildCollider(int index) const {
    if (index < 0 || index >= static_cast<int>(mColliders.size())) return nullptr;
    return mColliders[index];
}

void Rigidbody::ReadTransform(Vector3& pos, Quaternion& rot) const {
    pos = transform()->position();
    rot = transform()->rotation();
}

// Builds compound, centre of mass and mass properties anew. The body is out of the world meanwhile
// and returns only if its object is active; its velocities are kept across the rebuild.
void Rigidbody::Rebuild() {
    auto& pw = PhysicsWorld::Instance();
    btDiscreteDynamicsWorld* world = pw.world();
    btVector3 v = mBody->getLinearVelocity(), w = mBody->getAngularVelocity();
    if (mInWorld) world->removeRigidBody(mBody.get());
    mInWorld = false;
    // No stamp recorded earlier can match this value, so the old placement no longer counts.
    mPlacedStamp = ~0ull;
    mDirty = false;

    // The compound only borrows its children, so they must go before CreateShape replaces the
    // shapes they point to.
    while (mCompound->getNumChildShapes() > 0)
        mCompound->removeChildShapeByIndex(mCompound->getNumChildShapes() - 1);
    mColliders.clear();
    for (Collider* c : pw.colliders())
        if (c && c->mMode == Collider::Mode::Compound && c->mBody == this) mColliders.push_back(c);
    // Creation order, so that the same scene always gives the same compound.
    std::sort(mColliders.begin(), mColliders.end(),
              [](auto* a, auto* b) { return a->serial() < b->serial(); });

    Transform* t = transform();
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    const Quaternion inv = Math::Inverse(rot);
    std::vector<Vector3> offsets;
    std::vector<float> volumes;
    for (Collider* c : mColliders) {
        Transform* ct = c->transform();
        Vector3 scale = ct->lossyScale();
        c->mShape = c->CreateShape(scale);
        c->mSyncedScale = scale;
        c->mShapeDirty = false;
        c->mShape->setUserPointer(c);
        // Offsets are in the body's rotated but unscaled space: with the body unrotated at x = 10
        // and a shape centre at world x = 12, the offset is 2. Scale is already in the world
        // point.
        offsets.push_back(Math::Rotate(inv, ct->TransformPoint(c->ShapeOffset()) - pos));
        volumes.push_back(ShapeVolume(c->mShape.get()));
    }
    // Average of the offsets weighted by box volume: volumes 1 and 3 at x = 0 and x = 4 give 12 /
    // 4 = 3. A centre set by the caller is left alone.
    if (!mCenterOfMassSet) {
        Vector3 sum(0.0f);
        float total = 0.0f;
        for (size_t i = 0; i < offsets.size(); ++i) {
            sum += offsets[i] * volumes[i];
            total += volumes[i];
        }
        mCenterOfMass = total > 0.0f ? sum / total : Vector3(0.0f);
    }
    for (size_t i = 0; i < mColliders.size(); ++i) {
        Quaternion localRot = inv * mColliders[i]->transform()->rotation();
        // Children are placed relative to the centre of mass; with the centre at x = 3, offsets 0
        // and 4 become -3 and 1.
        mCompound->addChildShape(bt::MakeTransform(offsets[i] - mCenterOfMass, localRot),
                                 mColliders[i]->mShape.get());
    }
    if (mColliders.empty()) mCompound->addChildShape(btTransform::getIdentity(), &PlaceholderShape());
    mCompound->recalculateLocalAabb();
    ApplySweep();

    // mInWorld is still false here, so a kinematic body gets no speed from the distance between
    // its old and new place.
    PlaceBodyFromTransform();
    ApplyMassProperties();
    mBody->setLinearVelocity(v);
    mBody->setAngularVelocity(w);
    // An empty mask keeps the placeholder sphere from colliding.
    int mask = mColliders.empty() ? 0 : PhysicsWorld::MaskFor(PhysicsWorld::BodyGroup);
    if (gameObject()->activeInHierarchy()) {
        world->addRigidBody(mBody.get(), PhysicsWorld::BodyGroup, mask);
        mInWorld = true;
        ApplyGravity();
        ApplyFactors();
    }
}

void Rigidbody::ApplyMassProperties() {
    // Both flags are cleared first because setMassProps with zero mass also marks the body static.
    int flags = mBody->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (mIsKinematic) {
        mBody->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        mBody->setMassProps(0.0f, btVector3(0, 0, 0));
        // Keeps a kinematic body from falling asleep. Bullet's setActivationState does not
        // override this state, hence the forced change below when the body turns dynamic.
        mBody->setActivationState(DISABLE_DEACTIVATION);
        mBody->setLinearVelocity(btVector3(0, 0, 0));
        mBody->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        mBody->setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        // Without colliders there is no shape to derive inertia from, so each axis gets a tenth of
        // the mass: mass 2 gives 0.2.
        if (mColliders.empty())
            inertia = btVector3(1, 1, 1) * (mMass * 0.1f);
        else
            mCompound->calculateLocalInertia(mMass, inertia);
        mBody->setMassProps(mMass, inertia);
        // setMassProps stores only the local inertia; the world-space tensor has to be refreshed
        // from it.
        mBody->updateInertiaTensor();
        if (mBody->getActivationState() == DISABLE_DEACTIVATION) mBody->forceActivationState(ACTIVE_TAG);
        mBody->activate(true);
    }
    mBody->setDamping(0.0f, 0.0f);
    mBody->setFriction(0.6f);
    mBody->setRestitution(0.0f);
}

// A body that moves further in one step than half its thinnest reach from its centre is swept
// along its path with a sphere that stays inside it, so that it stops at a surface it would have
// passed through; the next step's contacts then push it out of the little it went in.
void Rigidbody::ApplySweep() {
    if (mColliders.empty()) {
        // A threshold of zero switches Bullet's continuous collision off.
        mBody->setCcdMotionThreshold(0.0f);
        return;
    }
    btVector3 lo, hi;
    mCompound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 reach = (-lo).absolute();
    // The shortest distance from the centre of mass to a side of the bounds. A centred sphere of
    // radius 0.5 gives 0.5 and a sweep radius of 0.25, so it is swept when it moves more than 0.25
    // in a step, which at 0.02 s is 12.5 units per second.
    const float inner = std::min({reach.x(), reach.y(), reach.z(), hi.x(), hi.y(), hi.z()});
    const float radius = std::max(inner * 0.5f, 1e-3f);
    mBody->setCcdSweptSphereRadius(radius);
    mBody->setCcdMotionThreshold(radius);
}

void Rigidbody::ApplyGravity() {
    // Bullet takes an acceleration here and multiplies it by the mass itself.
    mBody->setGravity(mUseGravity && !mIsKinematic ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
}

void Rigidbody::ApplyFactors() {
    // A frozen axis gets factor 0, a free one 1. Flags 2 and 32 together give linear (0, 1, 1) and
    // angular (1, 0, 1).
    auto axis = [&](int flag) { return (mConstraints & flag) ? 0.0f : 1.0f; };
    mBody->setLinearFactor(btVector3(axis(FreezePositionX), axis(FreezePositionY), axis(FreezePositionZ)));
    mBody->setAngularFactor(btVector3(axis(FreezeRotationX), axis(FreezeRotationY), axis(FreezeRotationZ)));
}

void Rigidbody::PlaceBodyFromTransform() {
    Vector3 p;
    Quaternion q;
    ReadTransform(p, q);
    // With position (0, 1, 0), no rotation and centre (0, 0.5, 0), Bullet's origin becomes (0,
    // 1.5, 0).
    btTransform tr = bt::MakeTransform(p + Math::Rotate(q, mCenterOfMass), q);
    if (mIsKinematic && mInWorld) {
        // Kinematic bodies carry the speed of their moves into contacts.
        btVector3 d = tr.getOrigin() - mBody->getWorldTransform().getOrigin();
        // Divides by the step length, so a move of 0.1 counts as 5 units per second. It must run
        // before the old world transform is overwritten.
        mBody->setLinearVelocity(d / 0.02f);
    }
    mBody->setWorldTransform(tr);
    mBody->setInterpolationWorldTransform(tr);
    mWrittenPosition = p;
    mWrittenRotation = q;
    // Refreshes the broadphase box now, so that queries find the body at its new place before the
    // next step.
    if (mInWorld) PhysicsWorld::Instance().world()->updateSingleAabb(mBody.get());
}

void Rigidbody::WriteTransform() {
    const btTransform& tr = mBody->getWorldTransform();
    // Normalised so that rounding in the simulation does not build up in the transform.
    Quaternion q = glm::normalize(FromBt(tr.getRotation()));
    Vector3 p = FromBt(tr.getOrigin()) - Math::Rotate(q, mCenterOfMass);
    transform()->SetPosition(p);
    transform()->SetRotation(q);
    // Read back, so that a parent's scale or rounding is not taken for a teleport.
    ReadTransform(mWrittenPosition, mWrittenRotation);
}

// A sleeping body is not simulated, so changes that should set it moving call this afterwards.
void Rigidbody::Wake() {
    if (!mIsKinematic) mBody->activate(true);
}

// ---------------------------------------------------------------- settings

void Rigidbody::SetMass(float m) {
    // Bullet reads a mass of zero as an immovable body, so the mass is kept just above it.
    mMass = std::max(m, 1e-7f);
    ApplyMassProperties();
}

void Rigidbody::SetUseGravity(bool on) {
    mUseGravity = on;
    ApplyGravity();
    // A body resting asleep would otherwise stay where it is when gravity is switched.
    Wake();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (mIsKinematic == on) return;
    mIsKinematic = on;
    mPlacedStamp = ~0ull;
    auto* world = PhysicsWorld::Instance().world();
    bool was = mInWorld;
    // Bullet sorts bodies into movable and static ones when they are added, so the body has to
    // leave and enter again around the change.
    if (was) world->removeRigidBody(mBody.get());
    ApplyMassProperties();
    if (was) {
        int mask = mColliders.empty() ? 0 : PhysicsWorld::MaskFor(PhysicsWorld::BodyGroup);
        world->addRigidBody(mBody.get(), PhysicsWorld::BodyGroup, mask);
        ApplyGravity();
        ApplyFactors();
    }
}

void Rigidbody::SetFreezeRotation(bool on) {
    // Touches only the three rotation bits: from 2, on gives 114 and off gives 2 again.
    SetConstraints(on ? (mConstraints | FreezeRotation) : (mConstraints & ~FreezeRotation));
}

void Rigidbody::SetConstraints(int c) {
    mConstraints = c;
    ApplyFactors();
    // The angular factor limits only later changes, so spin already present on a frozen axis is
    // removed here.
    if (c & FreezeRotation) {
        btVector3 w = mBody->getAngularVelocity();
        btVector3 f = mBody->getAngularFactor();
        mBody->setAngularVelocity(w * f);
    }
}

Vector3 Rigidbody::velocity() const {
    return FromBt(mBody->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (mIsKinematic) return;
    mBody->setLinearVelocity(ToBt(v));
    Wake();
}

Vector3 Rigidbody::angularVelocity() const {
    return FromBt(mBody->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (mIsKinematic) return;
    // Setting a velocity bypasses the angular factor, so frozen axes are masked by hand.
    mBody->setAngularVelocity(ToBt(w) * mBody->getAngularFactor());
    Wake();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    mCenterOfMass = local;
    mCenterOfMassSet = true;
    // The compound's children sit relative to the centre, so they have to be placed again.
    mDirty = true;
}

void Rigidbody::ResetCenterOfMass() {
    // The old value stays readable until Rebuild computes a new one.
    mCenterOfMassSet = false;
    mDirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return transform()->position() + Math::Rotate(transform()->rotation(), mCenterOfMass);
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::MovePosition(const Vector3& p) {
    // Only the transform is written; the Bullet body takes the new place when it is next placed
    // from it.
    transform()->SetPosition(p);
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    transform()->SetRotation(q);
}

// ---------------------------------------------------------------- forces

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (mIsKinematic) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            mBody->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division: acceleration 3 on mass 4 is force
            // 12, which again accelerates by 3.
            mBody->applyCentralForce(f * mMass);
            break;
        case ForceMode::Impulse:
            mBody->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Independent of mass; the linear factor is applied here because setLinearVelocity
            // ignores it.
            mBody->setLinearVelocity(mBody->getLinearVelocity() + f * mBody->getLinearFactor());
            break;
    }
    Wake();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(Math::Rotate(transform()->rotation(), force), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (mIsKinematic) return;
    btVector3 f = ToBt(force);
    // The lever arm from the centre of mass; a force whose line misses that centre also turns the
    // body.
    btVector3 rel = ToBt(position) - mBody->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            mBody->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            mBody->applyForce(f * mMass, rel);
            break;
        case ForceMode::Impulse:
            mBody->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            mBody->applyImpulse(f * mMass, rel);
            break;
    }
    Wake();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (mIsKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            mBody->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse tensor gives the world inertia, which turns an angular
            // acceleration into the torque that causes it.
            mBody->applyTorque(mBody->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            mBody->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            mBody->setAngularVelocity(mBody->getAngularVelocity() + t * mBody->getAngularFactor());
            break;
    }
    Wake();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(Math::Rotate(transform()->rotation(), torque), mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Linear velocity plus spin crossed with the arm: spin (0, 2, 0) at arm (1, 0, 0) adds (0, 0,
    // -2).
    return FromBt(mBody->getVelocityInLocalPoint(ToBt(worldPoint) - mBody->getCenterOfMassPosition()));
}

void Rigidbody::Sleep() {
    if (mIsKinematic) return;
    mBody->setLinearVelocity(btVector3(0, 0, 0));
    mBody->setAngularVelocity(btVector3(0, 0, 0));
    // Drops forces gathered for the coming step, so they do not act after the body wakes.
    mBody->clearForces();
    mBody->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    Wake();
}

bool Rigidbody::IsSleeping() const {
    return !mIsKinematic && mBody->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
