#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Turns Bullet's contacts into enter, stay (every fixed step) and exit reports, to every component
// of both objects (and of the owner of a rigid body the collider moves with).
class PairTracker {
public:
    // After a Bullet step: reads the contact manifolds and reports what changed.
    void Update(btDispatcher* dispatcher, const PhysicsWorld& world);
    // A collider left the world: its open pairs end now.
    void RemoveCollider(Collider* c);
    void Clear() { mPairs.clear(); }
    size_t pairCount() const { return mPairs.size(); }

    enum class Kind { Enter, Stay, Exit };

private:
    struct Key {
        uint64_t a, b;
        bool operator<(const Key& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        bool announced = false;              // its enter has been reported
        std::vector<ContactPoint> contacts;  // normals point from b towards a
    };
    Rigidbody* BodyOf(const Collider* c);
    bool TakesPartInTriggers(const Collider* c);
    bool IsDynamic(const Collider* c);
    bool OnSameBody(const Collider* a, const Collider* b);
    void Deliver(const Pair& p, Kind kind, bool toA, bool toB);
    static void DeliverTrigger(Collider* self, Collider* other, Kind kind);
    static void DeliverCollision(Collider* self, Collider* other, const std::vector<ContactPoint>& contacts,
                                 bool flip, Kind kind);

    std::map<Key, Pair> mPairs;
    std::vector<std::pair<const Collider*, Rigidbody*>> mBodies;  // while the contacts are read
};

}  // namespace engine
