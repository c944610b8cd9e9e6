#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PairTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using bt::FromBt;
using bt::ToBt;

int PhysicsWorld::MaskFor(int group) {
    switch (group) {
        case StaticGroup:
            return BodyGroup | BodyTriggerGroup;
        case BodyGroup:
            return StaticGroup | BodyGroup | ControllerGroup | TriggerGroup | BodyTriggerGroup;
        case ControllerGroup:
            return BodyGroup | TriggerGroup | BodyTriggerGroup;
        case TriggerGroup:
            return BodyGroup | ControllerGroup | BodyTriggerGroup;
        case BodyTriggerGroup:
            return StaticGroup | BodyGroup | ControllerGroup | TriggerGroup | BodyTriggerGroup;
        default:
            return 0;
    }
}

namespace {

// What a standalone collider's second user index says about the bounds its broadphase proxy holds.
constexpr int kBoundsStale = 0;
constexpr int kBoundsCurrent = 1;  // as Bullet would compute them now: Sync keeps them so
constexpr float kContactBreakingThreshold = 0.05f;

void UpdateBounds(btCollisionWorld& world, btCollisionObject* obj) {
    world.updateSingleAabb(obj);
    // An object Bullet found too large was switched off instead and keeps no bounds.
    if (obj->getUserIndex() == PhysicsWorld::ColliderObject && obj->isActive())
        obj->setUserIndex2(kBoundsCurrent);
}

// Bullet computes the bounds of every active object again each step. Standalone colliders only
// change where Sync sees them, so for those the stored bounds are handed back to the broadphase as
// they are, which files them exactly as a fresh computation would.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* obj = m_collisionObjects[i];
            if (!m_forceUpdateAllAabbs && !obj->isActive()) continue;
            btBroadphaseProxy* proxy = obj->getBroadphaseHandle();
            if (proxy && obj->getUserIndex2() == kBoundsCurrent) {
                const btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
                getBroadphase()->setAabb(proxy, lo, hi, m_dispatcher1);
                continue;
            }
            UpdateBounds(*this, obj);
        }
    }

    // Bullet sweeps only bodies of a single convex shape, and every body here is a compound, so a
    // small item falling fast went through the terrain in one step before any contact was found.
    // The sweep uses the body's own swept sphere, whatever its shape, so compounds can take it too.
    void integrateTransforms(btScalar timeStep) override {
        btTransform predicted;
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            body->setHitFraction(1.0f);
            if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
            body->predictIntegratedTransform(timeStep, predicted);
            const btScalar motion = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
            const btScalar threshold = body->getCcdSquareMotionThreshold();
            if (threshold > 0.0f && threshold < motion) {
                const btScalar hit = SweptFraction(body, predicted);
                if (hit < 1.0f) {
                    body->predictIntegratedTransform(timeStep * hit, predicted);
                    body->setHitFraction(0.0f);
                }
            }
            body->proceedToTransform(predicted);
        }
    }

private:
    // How far along its step the body's swept sphere gets before it meets something solid.
    btScalar SweptFraction(btRigidBody* body, const btTransform& to) {
        const btTransform& from = body->getWorldTransform();
        SweepCallback sweep(body, from.getOrigin(), to.getOrigin(), getDispatchInfo().m_allowedCcdPenetration,
                            *getDispatcher(), *getPairCache());
        sweep.m_collisionFilterGroup = body->getBroadphaseProxy()->m_collisionFilterGroup;
        sweep.m_collisionFilterMask = body->getBroadphaseProxy()->m_collisionFilterMask;
        btSphereShape sphere(body->getCcdSweptSphereRadius());
        btTransform end(from.getBasis(), to.getOrigin());
        convexSweepTest(&sphere, from, end, sweep);
        return sweep.hasHit() ? sweep.m_closestHitFraction : 1.0f;
    }

    // Solid things the body would collide with, met while moving towards them.
    struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
        SweepCallback(btRigidBody* me, const btVector3& from, const btVector3& to, btScalar allowed,
                      btDispatcher& dispatcher, btOverlappingPairCache& pairs)
            : ClosestConvexResultCallback(from, to),
              me(me),
              allowed(allowed),
              dispatcher(dispatcher),
              pairs(pairs) {}

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other == me || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
            return pairs.needsBroadphaseCollision(proxy, me->getBroadphaseHandle()) &&
                   dispatcher.needsCollision(me, other) && dispatcher.needsResponse(me, other);
        }

        btScalar addSingleResult(LocalConvexResult& r, bool normalInWorldSpace) override {
            if (r.m_hitCollisionObject == me || !r.m_hitCollisionObject->hasContactResponse()) return 1.0f;
            const btVector3 normal =
                normalInWorldSpace
                    ? r.m_hitNormalLocal
                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Moving away from it, or only grazing it: the contacts of the next step see to that.
            if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowed) return 1.0f;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }

        btRigidBody* me;
        btScalar allowed;
        btDispatcher& dispatcher;
        btOverlappingPairCache& pairs;
    };

public:
    // Bullet looks at every object of the world for kinematic bodies; only bodies can be one, and a
    // body is filed again whenever it turns kinematic or back, so the list of bodies holds them all.
    void saveKinematicState(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
                body->saveKinematicState(timeStep);
        }
    }
};

// Two objects that nothing pushes (statics, kinematic bodies, controllers), neither of them a trigger:
// their contacts get no response and the pair tracker reports no such pair, so Bullet need not find
// them. A kinematic creature standing on the terrain was the costliest pair of every step. Asked at
// every step, so a body that turns dynamic meets the ground again at once.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() && a->hasContactResponse() &&
            b->hasContactResponse())
            return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }

    // Bullet scales the distance at which contacts are kept to the smaller shape, a few millimetres
    // for a small item: its points were dropped at the slightest slide, and a box held up by one
    // point tipped into the terrain and fell through it. One distance for every pair keeps them.
    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override {
        btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
        manifold->setContactBreakingThreshold(kContactBreakingThreshold);
        return manifold;
    }
};

Rigidbody* BodyOf(const btCollisionObject* obj) {
    if (obj->getUserIndex() == PhysicsWorld::BodyObject)
        return static_cast<Rigidbody*>(obj->getUserPointer());
    if (obj->getUserIndex() == PhysicsWorld::ColliderObject)
        return static_cast<Collider*>(obj->getUserPointer())->attachedRigidbody();
    return nullptr;
}

// A trigger never meets the body it rides on: the pair tracker drops that pair anyway, and a body
// inside its own large trigger is the costliest pair the narrow phase can be given.
struct SkipOwnBody : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        Rigidbody* a = BodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        return !a || a != BodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never freed, like the engine: components may be torn down from static destructors.
    static PhysicsWorld* instance = new PhysicsWorld();
    return *instance;
}

PhysicsWorld::PhysicsWorld() : mTracker(std::make_unique<PairTracker>()) {
    Create();
    Engine::Instance().AddHook(Engine::Phase::PhysicsStep, [this] { Step(); });
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [this] { Clear(); });
    Transform::TrackMoves(true);
}

void PhysicsWorld::Create() {
    mConfig = std::make_unique<btDefaultCollisionConfiguration>();
    mDispatcher = std::make_unique<Dispatcher>(mConfig.get());
    mBroadphase = std::make_unique<btDbvtBroadphase>();
    mSolver = std::make_unique<btSequentialImpulseConstraintSolver>();
    mWorld =
        std::make_unique<SteppedWorld>(mDispatcher.get(), mBroadphase.get(), mSolver.get(), mConfig.get());
    mWorld->setGravity(ToBt(Physics::gravity));
    mWorld->setForceUpdateAllAabbs(false);
    static SkipOwnBody skipOwnBody;
    mWorld->getPairCache()->setOverlapFilterCallback(&skipOwnBody);
}

btDbvtBroadphase& PhysicsWorld::broadphase() const {
    return *static_cast<btDbvtBroadphase*>(mBroadphase.get());
}

void PhysicsWorld::Clear() {
    for (Collider* c : mColliders) {
        if (!c) continue;
        if (c->mInWorld && c->mObject) mWorld->removeCollisionObject(c->mObject.get());
        c->mInWorld = false;
        c->mMode = Collider::Mode::None;
        c->mBody = nullptr;
        c->mWorldIndex = ~size_t{0};
        c->mAwakeListed = c->mDirtyListed = false;
    }
    for (Rigidbody* rb : mBodies) {
        if (rb->mInWorld) mWorld->removeRigidBody(rb->mBody.get());
        rb->mInWorld = false;
        rb->mColliders.clear();
    }
    mColliders.clear();
    mNullColliders = 0;
    mAwake.clear();
    mDirty.clear();
    mWatched.clear();
    Transform::TakeMoved();
    mBodies.clear();
    mWheels.clear();
    mTracker->Clear();
    // A fresh world, so that every run starts from the same Bullet state.
    mWorld.reset();
    mSolver.reset();
    mBroadphase.reset();
    mDispatcher.reset();
    mConfig.reset();
    Create();
    mNextSerial = 0;
}

// ---------------------------------------------------------------- membership

namespace {

Rigidbody* CompoundBodyFor(Collider* c) {
    if (!c->IsBulletShape() || c->isTrigger() || c->isController()) return nullptr;
    Rigidbody* rb = c->attachedRigidbody();
    if (!rb || !rb->gameObject()->activeInHierarchy()) return nullptr;
    return rb;
}

}  // namespace

bool PhysicsWorld::Registered(const Collider* c) const {
    return c->mWorldIndex < mColliders.size() && mColliders[c->mWorldIndex] == c;
}

void PhysicsWorld::Refresh(Collider* c) {
    if (!Registered(c)) {
        c->mWorldIndex = mColliders.size();
        mColliders.push_back(c);
        if (c->WatchesItsData()) mWatched.push_back(c);
    }
    Collider::Mode want = Collider::Mode::None;
    Rigidbody* body = nullptr;
    // An object being torn down leaves at once, without looking for its body.
    if (c->isActiveAndEnabled() && c->IsBulletShape() && !c->gameObject()->IsDestroyed()) {
        // With no body in the world there is none to join: a body that comes later files its
        // colliders again.
        body = mBodies.empty() ? nullptr : CompoundBodyFor(c);
        want = body ? Collider::Mode::Compound : Collider::Mode::Standalone;
    }
    if (want == c->mMode && body == c->mBody) {
        // A trigger whose object gained or lost a body is filed again, so that it meets what a
        // moving trigger meets (or stops meeting it).
        if (want == Collider::Mode::Standalone && c->mInWorld && c->mObject->getBroadphaseHandle() &&
            c->mObject->getBroadphaseHandle()->m_collisionFilterGroup != GroupFor(c)) {
            RemoveStandalone(c);
            AddStandalone(c);
        }
        return;
    }
    mSyncedFrame = -1;

    if (c->mMode == Collider::Mode::Standalone) RemoveStandalone(c);
    if (c->mMode == Collider::Mode::Compound && c->mBody) c->mBody->MarkDirty();
    Collider::Mode before = c->mMode;
    c->mMode = want;
    c->mBody = body;
    if (want == Collider::Mode::Standalone) AddStandalone(c);
    if (want == Collider::Mode::Compound) body->MarkDirty();
    if (want == Collider::Mode::None && before != Collider::Mode::None) mTracker->RemoveCollider(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (c->mMode == Collider::Mode::Standalone) RemoveStandalone(c);
    Rigidbody* body = c->mMode == Collider::Mode::Compound ? c->mBody : nullptr;
    bool wasIn = c->mMode != Collider::Mode::None;
    c->mMode = Collider::Mode::None;
    c->mBody = nullptr;
    if (Registered(c)) {
        mColliders[c->mWorldIndex] = nullptr;
        c->mWorldIndex = ~size_t{0};
        // Slots are reused in bulk, so that leaving costs nothing and the order stays.
        if (++mNullColliders > 64 && mNullColliders * 2 > mColliders.size()) {
            std::erase(mColliders, nullptr);
            for (size_t i = 0; i < mColliders.size(); ++i) mColliders[i]->mWorldIndex = i;
            mNullColliders = 0;
        }
    }
    if (c->mAwakeListed && c->mAwakeIndex < mAwake.size() && mAwake[c->mAwakeIndex] == c)
        mAwake[c->mAwakeIndex] = nullptr;
    if (c->mDirtyListed && c->mDirtyIndex < mDirty.size() && mDirty[c->mDirtyIndex] == c)
        mDirty[c->mDirtyIndex] = nullptr;
    c->mAwakeListed = c->mDirtyListed = false;
    if (c->WatchesItsData()) std::erase(mWatched, c);
    for (Rigidbody* rb : mBodies) std::erase(rb->mColliders, c);
    // The compound must not keep the shape that is about to be freed.
    if (body && std::find(mBodies.begin(), mBodies.end(), body) != mBodies.end()) body->Rebuild();
    if (wasIn) mTracker->RemoveCollider(c);
    // Never placed again: Bullet's parts go now, while they are at hand, not when the scene is freed.
    c->mObject.reset();
    c->mShape.reset();
}

int PhysicsWorld::GroupFor(const Collider* c) {
    if (c->isController()) return ControllerGroup;
    if (!c->isTrigger()) return StaticGroup;
    return !Instance().mBodies.empty() && c->attachedRigidbody() ? BodyTriggerGroup : TriggerGroup;
}

void PhysicsWorld::AddStandalone(Collider* c) {
    SyncCollider(c);
}

void PhysicsWorld::RemoveStandalone(Collider* c) {
    if (c->mInWorld && c->mObject) mWorld->removeCollisionObject(c->mObject.get());
    c->mInWorld = false;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (std::find(mBodies.begin(), mBodies.end(), rb) == mBodies.end()) mBodies.push_back(rb);
    rb->MarkDirty();
    RefreshCollidersUnder(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    if (rb->mInWorld) mWorld->removeRigidBody(rb->mBody.get());
    rb->mInWorld = false;
    std::erase(mBodies, rb);
    std::vector<Collider*> members = rb->mColliders;
    rb->mColliders.clear();
    for (Collider* c : mColliders)
        if (c && c->mBody == rb) {
            c->mBody = nullptr;
            c->mMode = Collider::Mode::None;
            members.push_back(c);
        }
    for (Collider* c : members)
        if (Registered(c)) Refresh(c);
}

void PhysicsWorld::RefreshCollidersUnder(Rigidbody* rb) {
    std::vector<Collider*> list = mColliders;
    for (Collider* c : list)
        if (c && (c->transform()->IsChildOf(rb->transform()) || c->gameObject() == rb->gameObject()))
            Refresh(c);
}

void PhysicsWorld::AddWheel(WheelCollider* w) {
    if (std::find(mWheels.begin(), mWheels.end(), w) == mWheels.end()) mWheels.push_back(w);
}

void PhysicsWorld::RemoveWheel(WheelCollider* w) {
    std::erase(mWheels, w);
}

Collider* PhysicsWorld::Resolve(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == ColliderObject) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() == BodyObject) {
        auto* rb = static_cast<Rigidbody*>(obj->getUserPointer());
        return rb->ChildCollider(childIndex);
    }
    return nullptr;
}

// ---------------------------------------------------------------- keeping up with the scene

void PhysicsWorld::SyncCollider(Collider* c) {
    Transform* t = c->transform();
    // Most colliders stand still: skip all transform math when nothing about them changed.
    const uint64_t stamp = t->worldStamp();
    if (stamp == c->mSyncedStamp && c->mInWorld && !c->mShapeDirty && c->mShape && !c->ShapeOutdated() &&
        c->mObject->getCollisionShape() == c->mShape.get())
        return;
    c->mSyncedStamp = stamp;
    Vector3 scale = t->lossyScale();
    if (c->mShapeDirty || scale != c->mSyncedScale || !c->mShape || c->ShapeOutdated()) {
        if (c->mInWorld) {
            mWorld->removeCollisionObject(c->mObject.get());
            c->mInWorld = false;
        }
        c->mShape = c->CreateShape(scale);
        c->mSyncedScale = scale;
        c->mShapeDirty = false;
    }
    // A collider that was part of a body until now has its shape but no object of its own yet.
    if (!c->mObject) {
        c->mObject = std::make_unique<btCollisionObject>();
        c->mObject->setUserIndex(ColliderObject);
        c->mObject->setUserPointer(c);
    }
    c->mObject->setUserIndex2(kBoundsStale);
    // A body may have rebuilt the shape while the collider was part of it.
    if (c->mObject->getCollisionShape() != c->mShape.get()) c->mObject->setCollisionShape(c->mShape.get());
    bool upright = c->isController();  // controllers never tilt
    btTransform tr =
        bt::MakeTransform(t->TransformPoint(c->ShapeOffset()), upright ? Math::Identity : t->rotation());
    bool moved = !(tr == c->mObject->getWorldTransform());
    if (moved) c->mObject->setWorldTransform(tr);
    if (!c->mInWorld) {
        bool controller = c->isController();
        int group = GroupFor(c);
        int flags = controller ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c->mObject->setCollisionFlags(flags);
        // Controllers move all the time; everything else rests once it has been seen in place.
        c->mObject->setActivationState(controller ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        mWorld->addCollisionObject(c->mObject.get(), group, MaskFor(group));
        c->mInWorld = true;
        Wake(c);
    } else if (moved) {
        UpdateBounds(*mWorld, c->mObject.get());
        Wake(c);
    }
}

void PhysicsWorld::Wake(Collider* c) {
    // Bullet passes over pairs where both sides rest, so a static that moved (or just arrived) stays
    // awake for one step, where it meets resting bodies too.
    if (c->isController() || c->mAwakeListed) return;
    c->mObject->forceActivationState(ACTIVE_TAG);
    c->mAwakeListed = true;
    c->mAwakeIndex = mAwake.size();
    mAwake.push_back(c);
}

void PhysicsWorld::SleepRested() {
    for (Collider* c : mAwake) {
        if (!c) continue;  // left the world meanwhile
        c->mAwakeListed = false;
        if (c->mInWorld && c->mObject) c->mObject->forceActivationState(ISLAND_SLEEPING);
    }
    mAwake.clear();
}

void PhysicsWorld::MarkShapeDirty(Collider* c) {
    if (c->mDirtyListed) return;
    c->mDirtyListed = true;
    c->mDirtyIndex = mDirty.size();
    mDirty.push_back(c);
}

void PhysicsWorld::SyncMoved() {
    for (auto& moved : Transform::TakeMoved()) {
        Transform* t = moved.get();
        if (!t) continue;
        std::vector<GameObject*> stack{t->gameObject()};
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            for (auto& comp : go->components())
                if (auto* c = dynamic_cast<Collider*>(comp.get());
                    c && c->mMode == Collider::Mode::Standalone)
                    SyncCollider(c);
            for (int i = 0; i < go->transform()->childCount(); ++i)
                stack.push_back(go->transform()->GetChild(i)->gameObject());
        }
    }
    auto dirty = std::move(mDirty);
    mDirty.clear();
    for (Collider* c : dirty) {
        if (!c) continue;
        c->mDirtyListed = false;
        if (c->mMode == Collider::Mode::Standalone) SyncCollider(c);
    }
    for (Collider* c : mWatched)
        if (c->mMode == Collider::Mode::Standalone) SyncCollider(c);
}

void PhysicsWorld::SyncForMove(Collider* mover) {
    if (mSyncedFrame != Time::frameCount || mSyncedStep != mStepCount) {
        Sync();
        return;
    }
    for (Rigidbody* rb : mBodies)
        if (rb->mDirty) rb->Rebuild();
    SyncOne(mover);
}

void PhysicsWorld::SyncOne(Collider* c) {
    if (c->mMode == Collider::Mode::Standalone) SyncCollider(c);
}

void PhysicsWorld::Sync() {
    mSyncedFrame = Time::frameCount;
    mSyncedStep = mStepCount;
    for (Rigidbody* rb : mBodies)
        if (rb->mDirty) rb->Rebuild();
    SyncMoved();
    for (Rigidbody* rb : mBodies) {
        if (!rb->mInWorld) continue;
        if (rb->mIsKinematic) {
            // A kinematic body whose transform did not change stays where it was put; within the
            // step of a move it keeps that move's speed for its contacts.
            const uint64_t stamp = rb->transform()->worldStamp();
            if (stamp == rb->mPlacedStamp) {
                // Standing still since the last step: no move to carry into contacts.
                if (mStepCount != rb->mPlacedStep && rb->mInWorld)
                    rb->mBody->setLinearVelocity(btVector3(0, 0, 0));
                rb->mPlacedStep = mStepCount;
                continue;
            }
            rb->PlaceBodyFromTransform();
            rb->mPlacedStamp = stamp;
            rb->mPlacedStep = mStepCount;
            continue;
        }
        Vector3 p;
        Quaternion q;
        rb->ReadTransform(p, q);
        if (p != rb->mWrittenPosition || q != rb->mWrittenRotation) rb->PlaceBodyFromTransform();
    }
}

void PhysicsWorld::ApplyDrag() {
    const float dt = 0.02f;
    for (Rigidbody* rb : mBodies) {
        if (!rb->mInWorld || rb->mIsKinematic) continue;
        btRigidBody* b = rb->mBody.get();
        b->setLinearVelocity(b->getLinearVelocity() * std::max(0.0f, 1.0f - dt * rb->mDrag));
        b->setAngularVelocity(b->getAngularVelocity() * std::max(0.0f, 1.0f - dt * rb->mAngularDrag));
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : mBodies)
        if (rb->mInWorld && !rb->mIsKinematic) rb->WriteTransform();
}

void PhysicsWorld::Step() {
    Sync();
    mWorld->setGravity(ToBt(Physics::gravity));
    for (Rigidbody* rb : mBodies)
        if (rb->mInWorld) rb->ApplyGravity();
    std::vector<WheelCollider*> wheels = mWheels;
    for (WheelCollider* w : wheels) w->Simulate(0.02f);
    ApplyDrag();
    mWorld->stepSimulation(0.02f, 0);
    SleepRested();
    ++mStepCount;
    WriteBack();
    mTracker->Update(mDispatcher.get(), *this);
}

}  // namespace engine
