#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;

// A collision volume on a game object, following its transform. Solid colliders on an object with
// a rigid body (or below one) move with that body; the others stand on their own in the world.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value);
    bool isTrigger() const { return mIsTrigger; }
    // The surface; shared, so that hits compare it by identity. Empty: the default surface.
    std::shared_ptr<PhysicMaterial> sharedMaterial;
    void SetIsTrigger(bool value);

    // The body this collider moves with: the nearest rigid body on its object or above it.
    Rigidbody* attachedRigidbody() const;

    // Whether a world point lies inside the volume (meshes and terrains have no inside).
    bool ContainsPoint(const Vector3& worldPoint) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- the physics world's side
    enum class Mode { None, Standalone, Compound };
    // Builds the Bullet shape at the given world scale; centred on the shape's own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Where the shape's origin sits in the object's local space, before scaling.
    virtual Vector3 ShapeOffset() const = 0;
    // False for colliders that are not a Bullet shape (wheels).
    virtual bool IsBulletShape() const { return true; }
    // True when data the shape was built from changed behind the collider's back (terrain heights).
    virtual bool ShapeOutdated() const { return false; }
    // True for colliders whose ShapeOutdated must be asked at every sync.
    virtual bool WatchesItsData() const { return false; }
    // Point inside the unscaled local volume, relative to ShapeOffset.
    virtual bool ContainsLocal(const Vector3& /*local*/, const Vector3& /*scale*/) const { return false; }

    uint64_t serial() const { return mSerial; }
    bool isController() const { return mIsController; }
    Mode mode() const { return mMode; }

protected:
    Collider();
    // A size, centre or kind changed: the shape is built again.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class CharacterController;

    bool mIsTrigger = false;
    bool mIsController = false;
    uint64_t mSerial = 0;
    Mode mMode = Mode::None;
    Rigidbody* mBody = nullptr;  // while Mode::Compound
    std::unique_ptr<btCollisionShape> mShape;
    std::unique_ptr<btCollisionObject> mObject;  // while Mode::Standalone
    bool mInWorld = false;
    bool mShapeDirty = true;
    Vector3 mSyncedScale{0.0f};
    uint64_t mSyncedStamp = ~0ull;
    size_t mWorldIndex = ~size_t{0};  // slot in the world's collider list
    bool mAwakeListed = false;        // awake in Bullet until the next step is done
    size_t mAwakeIndex = 0;           // its slot in the world's awake list, while listed
    bool mDirtyListed = false;
    size_t mDirtyIndex = 0;
};

}  // namespace engine
