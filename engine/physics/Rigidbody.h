#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;

// A simulated body. Its solid colliders (on its object and below, without a body of their own)
// form one compound shape; the transform follows the simulation unless the body is kinematic.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mMass; }
    void SetMass(float m);
    float drag() const { return mDrag; }
    void SetDrag(float d) { mDrag = d < 0.0f ? 0.0f : d; }
    float angularDrag() const { return mAngularDrag; }
    void SetAngularDrag(float d) { mAngularDrag = d < 0.0f ? 0.0f : d; }
    bool useGravity() const { return mUseGravity; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return mIsKinematic; }
    void SetIsKinematic(bool on);
    bool freezeRotation() const { return (mConstraints & FreezeRotation) == FreezeRotation; }
    void SetFreezeRotation(bool on);
    int constraints() const { return mConstraints; }
    void SetConstraints(int c);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    // In the object's local space, unscaled. Computed from the colliders until set.
    Vector3 centerOfMass() const { return mCenterOfMass; }
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- the physics world's side
    btRigidBody* body() const { return mBody.get(); }
    Collider* ChildCollider(int index) const;
    const std::vector<Collider*>& colliders() const { return mColliders; }
    void MarkDirty() { mDirty = true; }

private:
    friend class PhysicsWorld;

    void Rebuild();
    void ApplyMassProperties();
    void ApplyGravity();
    void ApplySweep();
    void ApplyFactors();
    void ReadTransform(Vector3& pos, Quaternion& rot) const;
    void PlaceBodyFromTransform();
    void WriteTransform();
    void Wake();

    float mMass = 1.0f;
    float mDrag = 0.0f;
    float mAngularDrag = 0.05f;
    bool mUseGravity = true;
    bool mIsKinematic = false;
    int mConstraints = None;
    Vector3 mCenterOfMass{0.0f};
    bool mCenterOfMassSet = false;

    std::unique_ptr<btCompoundShape> mCompound;
    std::unique_ptr<btRigidBody> mBody;
    std::vector<Collider*> mColliders;  // compound children, in child order
    bool mDirty = true;
    bool mInWorld = false;
    // Where Sync last put a kinematic body: the transform's stamp and the physics step.
    uint64_t mPlacedStamp = ~0ull;
    uint64_t mPlacedStep = ~0ull;
    Vector3 mWrittenPosition{0.0f};
    Quaternion mWrittenRotation{1, 0, 0, 0};
};

}  // namespace engine
