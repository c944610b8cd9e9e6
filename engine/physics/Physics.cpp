/*
 * Answers ray, overlap and sweep queries about the scene through Bullet. A query first has
 * PhysicsWorld bring Bullet up to date with the transforms, then runs a Bullet test with a
 * callback that lives only for that call. The callback turns the Bullet object it is given back
 * into a Collider through PhysicsWorld::Resolve and asks Physics::Accepts whether it may be
 * reported. What it keeps is copied or moved out before the query returns, so queries share no
 * state beyond the world and the static settings in Physics.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bt::FromBt;
using bt::ToBt;

namespace {

// Rays of no given length still need an end for Bullet.
constexpr float kFarthest = 100000.0f;
// A hit this near the start counts as distance 0 and is dropped.
constexpr float kMinDistance = 1e-5f;

// The negated test also turns NaN into 0, which callers take as nothing to search. The default of
// infinity becomes 100000, since an infinite end point would spoil Bullet's arithmetic.
float Reach(float maxDistance) {
    if (!(maxDistance > 0.0f)) return 0.0f;
    return std::min(maxDistance, kFarthest);
}

// For a compound body Bullet puts the number of the child shape in the triangle index. A plain
// shape comes with no info, hence -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

struct RayCallback : public btCollisionWorld::RayResultCallback {
    RayCallback(const Vector3& from, const Vector3& to, float length, bool all, int mask,
                QueryTriggerInteraction triggers, const Physics::IgnoreList& ignore)
        : mFrom(from),
          mTo(to),
          mLength(length),
          mAll(all),
          mMask(mask),
          mTriggers(triggers),
          mIgnore(ignore) {
        // Bullet otherwise reports triangles from both sides, so a ray starting beneath a terrain
        // would hit it from below.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // The inherited test also compares the mask the proxy was added with, which says who collides
    // during a step and could hide colliders from a query. Layers are checked later, in Accepts.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_collisionFilterGroup != 0;
    }

    // Returning the unchanged closest fraction rejects a hit without shortening the ray, so a
    // collider that is refused never hides one behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        auto& pw = PhysicsWorld::Instance();
        Collider* c = pw.Resolve(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!c || !Physics::Accepts(c, mMask, mTriggers, mIgnore)) return m_closestHitFraction;
        float distance = r.m_hitFraction * mLength;
        if (distance <= kMinDistance || c->ContainsPoint(mFrom)) return m_closestHitFraction;
        // Only the rotation is applied, because a normal is a direction and must not pick up the
        // object's position.
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = c;
        hit.distance = distance;
        hit.point = Math::Lerp(mFrom, mTo, r.m_hitFraction);
        hit.normal = Math::Normalize(FromBt(n));
        m_collisionObject = r.m_collisionObject;
        if (mAll) {
            // One hit per collider, its nearest: a mesh may be crossed by the ray more than once.
            auto same =
                std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == c; });
            if (same == hits.end())
                hits.push_back(hit);
            else if (hit.distance < same->distance)
                *same = hit;
            // The closest fraction stays at its initial 1, so Bullet goes on reporting hits beyond
            // this one.
            return m_closestHitFraction;
        }
        // From here Bullet reports only nearer hits: after one at 0.6, another at 0.3 replaces it
        // and one at 0.5 is never offered. The single entry left at the end is therefore the
        // nearest.
        m_closestHitFraction = r.m_hitFraction;
        hits.assign(1, hit);
        return r.m_hitFraction;
    }

    Vector3 mFrom, mTo;
    float mLength;
    bool mAll;
    int mMask;
    QueryTriggerInteraction mTriggers;
    // Held by reference, so the caller's list must outlive the callback.
    const Physics::IgnoreList& mIgnore;
    std::vector<RaycastHit> hits;
};

std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, bool all,
                                int mask, QueryTriggerInteraction triggers,
                                const Physics::IgnoreList& ignore) {
    Vector3 dir = Math::Normalize(direction);
    float length = Reach(maxDistance);
    // Relies on a usable direction having length 1 once normalised; 0.5 merely separates that from
    // a zero result.
    if (length <= 0.0f || Math::Magnitude(dir) < 0.5f) return {};
    auto& pw = PhysicsWorld::Instance();
    // Must come before the test, or objects moved since the last step would be found at their old
    // places.
    pw.Sync();
    Vector3 to = origin + dir * length;
    RayCallback cb(origin, to, length, all, mask, triggers, ignore);
    pw.world()->rayTest(ToBt(origin), ToBt(to), cb);
    return std::move(cb.hits);
}

struct OverlapCallback : public btCollisionWorld::ContactResultCallback {
    OverlapCallback(int mask, QueryTriggerInteraction triggers, const Physics::IgnoreList& ignore)
        : mMask(mask), mTriggers(triggers), mIgnore(ignore) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_collisionFilterGroup != 0;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // One side is the probe sphere, which stands for no collider.
        auto& pw = PhysicsWorld::Instance();
        // The probe may arrive as either side, so it is recognised by its address.
        const btCollisionObjectWrapper* other = a->getCollisionObject() == mProbe ? b : a;
        int index = other == a ? indexA : indexB;
        // Only a body's index names a child collider; elsewhere it may be a triangle of a mesh.
        if (other->getCollisionObject()->getUserIndex() != PhysicsWorld::BodyObject) index = -1;
        // Bullet can also report points with a gap still between the surfaces; a positive distance
        // is not a touch.
        if (cp.getDistance() > 0.0f) return 0.0f;
        Collider* c = pw.Resolve(other->getCollisionObject(), index);
        if (!c || !Physics::Accepts(c, mMask, mTriggers, mIgnore)) return 0.0f;
        // One collider can yield several contact points but is listed once.
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0.0f;
    }

    int mMask;
    QueryTriggerInteraction mTriggers;
    const Physics::IgnoreList& mIgnore;
    // Must be set before contactTest, or the probe cannot be told from what it touches.
    const btCollisionObject* mProbe = nullptr;
    std::vector<Collider*> found;
};

struct SphereSweepCallback : public btCollisionWorld::ConvexResultCallback {
    SphereSweepCallback(const Vector3& from, float radius, int mask, QueryTriggerInteraction triggers,
                        const Physics::IgnoreList& ignore)
        : mFrom(from), mRadius(radius), mMask(mask), mTriggers(triggers), mIgnore(ignore) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_collisionFilterGroup != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        auto& pw = PhysicsWorld::Instance();
        // Resolve needs a child number for bodies only; for a standalone mesh the same field holds
        // a triangle.
        int child = r.m_hitCollisionObject->getUserIndex() == PhysicsWorld::BodyObject
                        ? ChildIndex(r.m_localShapeInfo)
                        : -1;
        Collider* c = pw.Resolve(r.m_hitCollisionObject, child);
        if (!c || !Physics::Accepts(c, mMask, mTriggers, mIgnore)) return m_closestHitFraction;
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;  // started inside or touching
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Shortens the sweep, so a later accepted hit is nearer and may overwrite this one.
        m_closestHitFraction = r.m_hitFraction;
        hit.collider = c;
        // Despite the field's name, Bullet gives this point in world space for a sweep.
        hit.point = FromBt(r.m_hitPointLocal);
        hit.normal = Math::Normalize(FromBt(n));
        return r.m_hitFraction;
    }

    Vector3 mFrom;
    float mRadius;
    int mMask;
    QueryTriggerInteraction mTriggers;
    const Physics::IgnoreList& mIgnore;
    // Its collider stays null until a hit is accepted, which is how SphereCast knows that nothing
    // was met.
    RaycastHit hit;
};

bool Ignored(const Collider* c, const Physics::IgnoreList& ignore) {
    for (const GameObject* go : ignore)
        if (go && c->transform()->IsChildOf(go->transform())) return true;
    return false;
}

}  // namespace

// Checks layer, then trigger setting, then the ignore list. With UseGlobal a trigger passes only
// while queriesHitTriggers is true; Collide lets it pass regardless. The collider must not be
// null.
bool Physics::Accepts(const Collider* c, int layerMask, QueryTriggerInteraction triggers,
                      const IgnoreList& ignore) {
    if (!LayerMask::Contains(layerMask, c->gameObject()->layer)) return false;
    if (c->isTrigger()) {
        bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        if (!hitTriggers) return false;
    }
    return ignore.empty() || !Ignored(c, ignore);
}

// On a miss `hit` keeps whatever the caller had in it.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers, const IgnoreList& ignore) {
    auto hits = CastRay(origin, direction, maxDistance, false, layerMask, triggers, ignore);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers, const IgnoreList& ignore) {
    return CastRay(origin, direction, maxDistance, true, layerMask, triggers, ignore);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers, const IgnoreList& ignore) {
    // Refuses negative and NaN radii but lets 0 through, which is widened below to 0.0001 so that
    // Bullet has a real sphere to test.
    if (!(radius >= 0.0f)) return {};
    auto& pw = PhysicsWorld::Instance();
    pw.Sync();
    btSphereShape shape(std::max(radius, 1e-4f));
    // Never added to the world, so other queries and steps do not meet it, and it can live on the
    // stack with its shape.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(bt::MakeTransform(position, Math::Identity));
    OverlapCallback cb(layerMask, triggers, ignore);
    cb.mProbe = &probe;
    pw.world()->contactTest(&probe, cb);
    // Creation order, whatever order Bullet met them in.
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    return cb.found;
}

// Unlike OverlapSphere, this refuses a radius of 0.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                         const IgnoreList& ignore) {
    Vector3 dir = Math::Normalize(direction);
    float length = Reach(maxDistance);
    if (length <= 0.0f || Math::Magnitude(dir) < 0.5f || !(radius > 0.0f)) return false;
    auto& pw = PhysicsWorld::Instance();
    pw.Sync();
    btSphereShape shape(radius);
    Vector3 to = origin + dir * length;
    SphereSweepCallback cb(origin, radius, layerMask, triggers, ignore);
    pw.world()->convexSweepTest(&shape, bt::MakeTransform(origin, Math::Identity),
                                bt::MakeTransform(to, Math::Identity), cb, 0.0f);
    if (!cb.hit.collider) return false;
    hit = cb.hit;
    // This is how far the centre travels, not how far away the hit point is. A sphere of radius 1
    // sent 20 units towards a wall 6 away stops at fraction 0.25, giving distance 5, while the
    // point lies on the wall.
    hit.distance = cb.m_closestHitFraction * length;
    if (hit.distance <= kMinDistance) return false;
    return true;
}

// ---------------------------------------------------------------- hit accessors

Rigidbody* RaycastHit::rigidbody() const {
    // Also null when the collider belongs to no body, so a successful query does not guarantee a
    // result here.
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine
