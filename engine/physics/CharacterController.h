#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerColliderHit.h"

struct btDbvtNode;
class btCollisionObject;

namespace engine {

// An upright capsule moved by collide-and-slide: it climbs steps up to stepOffset and slopes up to
// slopeLimit, reports every contact of a move to the components of its object during the move,
// and pushes nothing. Moving its transform teleports it. It takes part in triggers. A kinematic
// body (one that moves by itself) is never a step, and one already inside the capsule when a move
// starts is passed through.
class CharacterController : public Collider {
public:
    static constexpr float SimpleMoveGravity = 9.81f;

    CharacterController();
    ~CharacterController() override;

    float radius() const { return mRadius; }
    void SetRadius(float r);
    float height() const { return mHeight; }
    void SetHeight(float h);
    const Vector3& center() const { return mCenter; }
    void SetCenter(const Vector3& c);
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
    float skinWidth = 0.08f;

    // Moves by a world offset; returns the CollisionFlags of what it touched.
    int Move(const Vector3& motion);
    // Moves at a speed per second (y ignored) under its own gravity; true when grounded after.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return (mFlags & Below) != 0; }
    int collisionFlags() const { return mFlags; }
    Vector3 velocity() const { return mVelocity; }

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeOffset() const override { return mCenter; }
    bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

    void OnDisable() override;

private:
    struct Contact {
        Collider* collider;
        Vector3 point;
        Vector3 normal;
    };
    struct Attempt {
        Vector3 position{0.0f};  // capsule centre
        int flags = 0;
        bool badStep = false;
        float startFoot = 0.0f;  // the capsule's lowest point before the move
        std::vector<Contact> contacts;
    };
    enum class Pass { Up, Side, Down };

    // Shapes the sweep capsule and gathers what the move's sweeps may meet.
    void PrepareSweeps(const Vector3& origin, const Vector3& motion);
    void FindBodiesInside(const Vector3& origin);
    Attempt Simulate(const Vector3& start, const Vector3& motion, bool allowStep) const;
    float Slide(Attempt& a, const Vector3& delta, Pass pass, bool record, float probe) const;
    bool Sweep(const Vector3& from, const Vector3& to, Contact& hit, float& fraction) const;
    bool Walkable(const Vector3& normal) const;
    bool WalkableLanding(Contact& hit, float startFoot) const;
    static int Classify(const Vector3& normal);
    void Report(const std::vector<Contact>& contacts, const Vector3& motion);

    float mRadius = 0.5f;
    float mHeight = 2.0f;
    Vector3 mCenter{0.0f};
    int mFlags = 0;
    Vector3 mVelocity{0.0f};
    float mFallSpeed = 0.0f;
    std::unique_ptr<btCollisionShape> mSweepShape;
    Vector3 mSweepScale{0.0f};
    float mSweepRadius = 0.0f;
    float mSweepHalf = -1.0f;
    std::vector<const btDbvtNode*> mNearby;         // broadphase leaves, during a move
    std::vector<const btCollisionObject*> mInside;  // moving bodies already inside the capsule
};

}  // namespace engine
