#include "engine/physics/CharacterController.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bt::FromBt;
using bt::ToBt;

namespace {

// Distance kept between the capsule and what it stops against, so the next sweep starts clear.
constexpr float kGap = 0.01f;
constexpr int kSlideIterations = 4;

struct SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const CharacterController* self, const btCollisionObject* own,
                  const std::vector<const btCollisionObject*>& inside, const btVector3& from,
                  const btVector3& to)
        : ClosestConvexResultCallback(from, to),
          mSelf(self),
          mOwn(own),
          mInside(inside),
          mDir((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == mOwn) return false;
        if (std::find(mInside.begin(), mInside.end(), obj) != mInside.end()) return false;
        int g = proxy->m_collisionFilterGroup;
        return g != PhysicsWorld::TriggerGroup && g != PhysicsWorld::BodyTriggerGroup;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::Instance().Resolve(r.m_hitCollisionObject, child);
        if (!c || c->isTrigger() || c->transform()->IsChildOf(mSelf->transform())) return 1.0f;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Touching something we move away from or along does not block.
        if (n.dot(mDir) >= -1e-4f) return 1.0f;
        mCollider = c;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }

    const CharacterController* mSelf;
    const btCollisionObject* mOwn;
    const std::vector<const btCollisionObject*>& mInside;
    btVector3 mDir;
    Collider* mCollider = nullptr;
};

// Bullet calls two shapes touching within 0.001 of each other; objects whose bounds stay farther
// than this from the swept capsule's cannot be hit, so the exact cast is not run for them.
constexpr float kClearOfBounds = 0.005f;
// Slack on the box test that gathers tree nodes, far above any rounding of Bullet's own test.
constexpr float kNodeSlack = 0.05f;

bool BoxesApart(const btVector3& aMin, const btVector3& aMax, const btVector3& bMin, const btVector3& bMax,
                float slack) {
    for (int i = 0; i < 3; ++i)
        if (aMin[i] > bMax[i] + slack || bMin[i] > aMax[i] + slack) return true;
    return false;
}

btVector3 UprightBoundsMin(const btCollisionShape* shape, btVector3& max) {
    btTransform upright;
    upright.setIdentity();
    btVector3 min;
    shape->getAabb(upright, min, max);
    return min;
}

// The leaves of the broadphase tree whose bounds meet the box, in the order Bullet's own walk
// meets them.
void GatherLeaves(const btVector3& lo, const btVector3& hi, std::vector<const btDbvtNode*>& out) {
    static std::vector<const btDbvtNode*> stack;  // no user code runs during the walk
    out.clear();
    for (const btDbvt& set : PhysicsWorld::Instance().broadphase().m_sets) {
        if (!set.m_root) continue;
        stack.assign(1, set.m_root);
        while (!stack.empty()) {
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            if (BoxesApart(node->volume.Mins(), node->volume.Maxs(), lo, hi, kNodeSlack)) continue;
            if (node->isinternal()) {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
            } else {
                out.push_back(node);
            }
        }
    }
}

// What btCollisionWorld::convexSweepTest does for a shape that moves without turning, given leaves
// gathered beforehand that include every one the sweep can reach: the same objects are cast
// against in the same order, so the result is the same. The cast is skipped for objects the sweep
// stays clear of.
void SweepAmong(const std::vector<const btDbvtNode*>& leaves, const btConvexShape* shape,
                const btTransform& from, const btTransform& to, btCollisionWorld::ConvexResultCallback& cb) {
    btVector3 shapeMax;
    const btVector3 shapeMin = UprightBoundsMin(shape, shapeMax);

    // The ray Bullet's broadphase sweeps the shape's box along.
    const btVector3& rayFrom = from.getOrigin();
    const btVector3 delta = to.getOrigin() - rayFrom;
    const btVector3 dir = delta.fuzzyZero() ? btVector3(0.0f, 0.0f, 0.0f) : delta.normalized();
    btVector3 inverse;
    for (int i = 0; i < 3; ++i) inverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[i];
    unsigned int signs[3] = {inverse[0] < 0.0f, inverse[1] < 0.0f, inverse[2] < 0.0f};
    const btScalar lambdaMax = dir.dot(delta);

    btVector3 sweptMin = rayFrom, sweptMax = rayFrom;
    sweptMin.setMin(to.getOrigin());
    sweptMax.setMax(to.getOrigin());
    sweptMin += shapeMin;
    sweptMax += shapeMax;

    for (const btDbvtNode* leaf : leaves) {
        // Bullet's own test of a leaf, so that exactly its candidates are tried.
        const btVector3 bounds[2] = {leaf->volume.Mins() - shapeMax, leaf->volume.Maxs() - shapeMin};
        btScalar tmin = 1.0f;
        if (!btRayAabb2(rayFrom, inverse, signs, bounds, tmin, 0.0f, lambdaMax)) continue;
        if (cb.m_closestHitFraction == 0.0f) return;  // nothing can come nearer
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb.needsCollision(obj->getBroadphaseHandle())) continue;
        btVector3 objMin, objMax;
        obj->getCollisionShape()->getAabb(obj->getWorldTransform(), objMin, objMax);
        if (BoxesApart(objMin, objMax, sweptMin, sweptMax, kClearOfBounds)) continue;
        btCollisionWorld::objectQuerySingle(shape, from, to, obj, obj->getCollisionShape(),
                                            obj->getWorldTransform(), cb, 0.0f);
    }
}

// Deeper than the gap a move leaves: the other body moved into the capsule.
constexpr float kMovedInto = 2.0f * kGap;

struct PenetrationCallback : public btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() < -kMovedInto) inside = true;
        return 0.0f;
    }
    bool inside = false;
};

// A body that moves by itself, without the physics pushing it (a creature walking its path).
Rigidbody* KinematicBody(const btCollisionObject* obj) {
    if (!obj || obj->getUserIndex() != PhysicsWorld::BodyObject) return nullptr;
    auto* body = static_cast<Rigidbody*>(obj->getUserPointer());
    return body && body->isKinematic() ? body : nullptr;
}

bool MovesByItself(const Collider* c) {
    const Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
    return body && body->isKinematic();
}

}  // namespace

CharacterController::CharacterController() {
    mIsController = true;
}
CharacterController::~CharacterController() = default;

void CharacterController::SetRadius(float r) {
    mRadius = std::abs(r);
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    mHeight = std::abs(h);
    ShapeChanged();
}

void CharacterController::SetCenter(const Vector3& c) {
    mCenter = c;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& scale) const {
    float r, half;
    CapsuleCollider::ScaledCapsule(mRadius, mHeight, 1, scale, r, half);
    return CapsuleCollider::MakeShape(r, half, 1);
}

bool CharacterController::ContainsLocal(const Vector3& local, const Vector3& scale) const {
    float r, half;
    CapsuleCollider::ScaledCapsule(mRadius, mHeight, 1, scale, r, half);
    return CapsuleCollider::CapsuleContains(local, r, half, 1);
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    mFlags = 0;
    mVelocity = Vector3(0.0f);
}

bool CharacterController::Walkable(const Vector3& normal) const {
    return normal.y >= std::cos(slopeLimit * Math::Deg2Rad) - 1e-4f;
}

// A capsule coming down on a step's edge reports the edge's slanted normal, steeper the slower it
// walks; the face just inside the edge says whether the step's top is ground to stand on, and it is
// the ground reported (a motor would take the edge for a slope and slow down on it).
bool CharacterController::WalkableLanding(Contact& hit, float startFoot) const {
    if (Walkable(hit.normal)) return true;
    Vector3 inward(-hit.normal.x, 0.0f, -hit.normal.z);
    if (Math::Magnitude(inward) < 1e-5f) return false;
    constexpr float kInside = 0.05f, kAbove = 0.1f;
    Vector3 from = hit.point + Math::Normalize(inward) * kInside + Vector3(0.0f, kAbove, 0.0f);
    RaycastHit face;
    if (!Physics::Raycast(from, Vector3(0.0f, -1.0f, 0.0f), face, 2.0f * kAbove,
                          LayerMask::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, {gameObject()}))
        return false;
    // Only a step within reach: landing on an edge higher up must not ratchet the capsule up it.
    if (face.collider != hit.collider || !Walkable(face.normal) ||
        face.point.y - startFoot > stepOffset + kGap)
        return false;
    hit.normal = face.normal;
    return true;
}

int CharacterController::Classify(const Vector3& normal) {
    if (normal.y > 0.05f) return Below;
    if (normal.y < -0.05f) return Above;
    return Sides;
}

void CharacterController::PrepareSweeps(const Vector3& origin, const Vector3& motion) {
    float r, half;
    CapsuleCollider::ScaledCapsule(mRadius, mHeight, 1, transform()->lossyScale(), r, half);
    if (!mSweepShape || r != mSweepRadius || half != mSweepHalf) {
        mSweepShape = CapsuleCollider::MakeShape(r, half, 1);
        mSweepRadius = r;
        mSweepHalf = half;
    }
    // As far as any sweep of this move can go: up by the step and any rise, across by the move,
    // and down again by the step, the fall and the ground probe (either way, should it be negative).
    float reach = 2.0f * std::max(stepOffset, 0.0f) + std::abs(motion.x) + std::abs(motion.y) +
                  std::abs(motion.z) + kGap + std::abs(skinWidth);
    btVector3 shapeMax;
    btVector3 shapeMin = UprightBoundsMin(mSweepShape.get(), shapeMax);
    btVector3 centre = ToBt(origin), extent(reach, reach, reach);
    GatherLeaves(centre - extent + shapeMin, centre + extent + shapeMax, mNearby);
    FindBodiesInside(origin);
}

// A body that walked into the capsule would hold it up from inside, and every step's lift would
// climb it until the controller stood on its back. The move passes through such bodies instead,
// as a ray starting inside a collider does; it still meets every body it runs into from outside.
void CharacterController::FindBodiesInside(const Vector3& origin) {
    mInside.clear();
    btCollisionObject probe;
    probe.setCollisionShape(mSweepShape.get());
    probe.setWorldTransform(bt::MakeTransform(origin, Math::Identity));
    auto* world = PhysicsWorld::Instance().world();
    for (const btDbvtNode* leaf : mNearby) {
        auto* obj =
            static_cast<btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject);
        if (obj == mObject.get() || !KinematicBody(obj)) continue;
        PenetrationCallback cb;
        world->contactPairTest(&probe, obj, cb);
        if (cb.inside) mInside.push_back(obj);
    }
}

bool CharacterController::Sweep(const Vector3& from, const Vector3& to, Contact& hit, float& fraction) const {
    btTransform a = bt::MakeTransform(from, Math::Identity), b = bt::MakeTransform(to, Math::Identity);
    SweepCallback cb(this, mObject.get(), mInside, a.getOrigin(), b.getOrigin());
    SweepAmong(mNearby, static_cast<btConvexShape*>(mSweepShape.get()), a, b, cb);
    if (!cb.hasHit() || !cb.mCollider) return false;
    fraction = cb.m_closestHitFraction;
    hit.collider = cb.mCollider;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = Math::Normalize(FromBt(cb.m_hitNormalWorld));
    return true;
}

float CharacterController::Slide(Attempt& a, const Vector3& delta, Pass pass, bool record,
                                 float probe) const {
    Vector3 remaining = delta;
    float moved = 0.0f;
    for (int i = 0; i < kSlideIterations; ++i) {
        float len = Math::Magnitude(remaining);
        if (len < 1e-6f) break;
        Vector3 dir = remaining / len;
        float reach = len + kGap + (i == 0 ? probe : 0.0f);
        Contact hit{};
        float f = 1.0f;
        if (!Sweep(a.position, a.position + dir * reach, hit, f)) {
            a.position += remaining;
            moved += len;
            break;
        }
        float travel = std::clamp(f * reach - kGap, 0.0f, len);
        a.position += dir * travel;
        moved += travel;
        // A body that walks about is no step: it would carry the controller off on its back.
        if (pass == Pass::Down && (!WalkableLanding(hit, a.startFoot) || MovesByItself(hit.collider)))
            a.badStep = true;
        if (record) {
            a.contacts.push_back(hit);
            a.flags |= Classify(hit.normal);
        }
        if (pass != Pass::Side) break;
        remaining = dir * (len - travel);
        Vector3 n = hit.normal;
        if (!Walkable(n)) {
            // A wall or a slope too steep: slide along it without climbing.
            Vector3 flat(n.x, 0.0f, n.z);
            n = Math::Magnitude(flat) > 1e-5f ? Math::Normalize(flat) : n;
        }
        remaining = Math::ProjectOnPlane(remaining, n);
        if (!Walkable(hit.normal)) remaining.y = std::min(remaining.y, 0.0f);
        if (Math::Dot(remaining, delta) <= 0.0f) break;
    }
    return moved;
}

CharacterController::Attempt CharacterController::Simulate(const Vector3& start, const Vector3& motion,
                                                           bool allowStep) const {
    Attempt a;
    a.position = start;
    a.startFoot = start.y - mSweepHalf - mSweepRadius;
    Vector3 horizontal(motion.x, 0.0f, motion.z);
    bool sideways = Math::Magnitude(horizontal) > 1e-6f;
    float lift = (allowStep && sideways && motion.y <= 0.0f) ? std::max(0.0f, stepOffset) : 0.0f;
    float rise = std::max(motion.y, 0.0f);
    float lifted = 0.0f;
    if (lift + rise > 0.0f) {
        // The lift for a step reports nothing; only a real upward move can hit a ceiling.
        float up = Slide(a, Vector3(0.0f, lift + rise, 0.0f), Pass::Up, rise > 0.0f, 0.0f);
        lifted = std::min(lift, up);
    }
    if (sideways) Slide(a, horizontal, Pass::Side, true, 0.0f);
    float down = lifted + std::max(-motion.y, 0.0f);
    a.badStep = false;
    if (down > 0.0f) Slide(a, Vector3(0.0f, -down, 0.0f), Pass::Down, true, skinWidth);
    // Landing on ground too steep, or on a moving body, after a lift would let the step climb what
    // it must not.
    a.badStep = a.badStep && lifted > 0.0f;
    return a;
}

int CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled() || mMode == Mode::None) return 0;
    auto& pw = PhysicsWorld::Instance();
    pw.SyncForMove(this);
    Transform* t = transform();
    Vector3 origin = t->TransformPoint(mCenter);
    Vector3 pivotOffset = t->position() - origin;

    // Nothing moves in the broadphase until the move is done: its candidates are gathered once.
    PrepareSweeps(origin, motion);
    Attempt a = Simulate(origin, motion, true);
    if (a.badStep) a = Simulate(origin, motion, false);
    mNearby.clear();
    mInside.clear();

    t->SetPosition(a.position + pivotOffset);
    pw.SyncOne(this);
    mFlags = a.flags;
    float dt = Time::deltaTime;
    mVelocity = dt > 0.0f ? (a.position - origin) / dt : Vector3(0.0f);
    Report(a.contacts, motion);
    return mFlags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    if (!isActiveAndEnabled()) return false;
    float dt = Time::deltaTime;
    if (isGrounded()) mFallSpeed = 0.0f;
    mFallSpeed -= SimpleMoveGravity * dt;
    Move(Vector3(speed.x * dt, mFallSpeed * dt, speed.z * dt));
    return isGrounded();
}

void CharacterController::Report(const std::vector<Contact>& contacts, const Vector3& motion) {
    if (contacts.empty()) return;
    Vector3 dir = Math::Normalize(motion);
    float len = Math::Magnitude(motion);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(contacts.size());
    for (auto& c : contacts) colliders.emplace_back(c.collider);
    Ref<CharacterController> self(this);
    std::vector<Ref<Component>> receivers;
    receivers.reserve(gameObject()->components().size());
    for (size_t i = 0; i < contacts.size(); ++i) {
        if (!self || !colliders[i]) continue;
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = colliders[i].get();
        hit.point = contacts[i].point;
        hit.normal = contacts[i].normal;
        hit.moveDirection = dir;
        hit.moveLength = len;
        // Gathered again for each contact: an earlier report may have added or removed some.
        receivers.clear();
        for (auto& comp : gameObject()->components())
            if (comp->Hears(Component::kControllerColliderHit)) receivers.emplace_back(comp.get());
        for (auto& r : receivers)
            if (Component* comp = r.get(); comp && hit.collider && colliders[i])
                comp->OnControllerColliderHit(hit);
    }
}

}  // namespace engine
