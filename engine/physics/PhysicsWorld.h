#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
struct btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;
class PairTracker;

// The one Bullet world of the running game: keeps Bullet's objects in step with the scene's
// transforms, runs one 0.02 s step per fixed step and hands contacts to the pair tracker.
class PhysicsWorld {
public:
    // Broadphase groups: which kinds of object may touch at all.
    enum Group : int {
        StaticGroup = 1,        // solid collider without a body
        BodyGroup = 2,          // rigid body, dynamic or kinematic
        ControllerGroup = 4,    // character controller
        TriggerGroup = 8,       // trigger without a body
        BodyTriggerGroup = 16,  // trigger that moves with a body
    };
    static int MaskFor(int group);
    // What a Bullet object's user index says it stands for.
    enum UserKind : int { ColliderObject = 1, BodyObject = 2 };

    static PhysicsWorld& Instance();

    btDiscreteDynamicsWorld* world() { return mWorld.get(); }
    // The broadphase tree, for queries that walk it themselves.
    btDbvtBroadphase& broadphase() const;
    PairTracker& tracker() { return *mTracker; }

    // Places a collider in the world as what it should be now (standalone, part of a body, or
    // nothing), reporting the exits of a collider that leaves.
    void Refresh(Collider* c);
    void Unregister(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    // Every collider on the body's object and below it is placed again.
    void RefreshCollidersUnder(Rigidbody* rb);
    void AddWheel(WheelCollider* w);
    void RemoveWheel(WheelCollider* w);

    // Brings Bullet up to date with the transforms; run before every query and step.
    void Sync();
    // Before a controller's move: everything once per step or frame, the mover itself always.
    void SyncForMove(Collider* mover);
    void SyncOne(Collider* c);
    void MarkShapeDirty(Collider* c);
    void Step();
    // Drops every Bullet object (at engine reset).
    void Clear();

    Collider* Resolve(const btCollisionObject* obj, int childIndex) const;
    // Registration order; null where a collider left.
    const std::vector<Collider*>& colliders() const { return mColliders; }

private:
    PhysicsWorld();
    void Create();
    void SyncCollider(Collider* c);
    static int GroupFor(const Collider* c);
    void AddStandalone(Collider* c);
    void RemoveStandalone(Collider* c);
    void ApplyDrag();
    bool Registered(const Collider* c) const;
    void SyncMoved();
    void Wake(Collider* c);
    void SleepRested();
    void WriteBack();

    std::unique_ptr<btDefaultCollisionConfiguration> mConfig;
    std::unique_ptr<btCollisionDispatcher> mDispatcher;
    std::unique_ptr<btBroadphaseInterface> mBroadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> mSolver;
    std::unique_ptr<btDiscreteDynamicsWorld> mWorld;
    std::unique_ptr<PairTracker> mTracker;
    std::vector<Collider*> mColliders;  // registration order
    size_t mNullColliders = 0;
    std::vector<Collider*> mAwake;    // statics woken by a move, put back to rest after a step
    std::vector<Collider*> mDirty;    // shapes to build again
    std::vector<Collider*> mWatched;  // ask ShapeOutdated at every sync
    std::vector<Rigidbody*> mBodies;
    std::vector<WheelCollider*> mWheels;
    uint64_t mNextSerial = 0;
    uint64_t mStepCount = 0;
    int mSyncedFrame = -1;
    uint64_t mSyncedStep = ~0ull;
    bool mHooked = false;

    friend class Collider;
};

}  // namespace engine
