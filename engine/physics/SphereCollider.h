/*
 * Describes a sphere-shaped collider: the centre is handed out unscaled as the shape's offset,
 * while the radius is scaled inside CreateShape and ContainsLocal, so both agree on the sphere's
 * size.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const Vector3& center() const { return mCenter; }
    void SetCenter(const Vector3& c);
    float radius() const { return mRadius; }
    void SetRadius(float r);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeOffset() const override { return mCenter; }
    bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

private:
    float ScaledRadius(const Vector3& scale) const;

    Vector3 mCenter{0.0f};
    float mRadius = 0.5f;
};

}  // namespace engine
