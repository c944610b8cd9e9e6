/*
 * Describes a box by its local center and full size, not half extents. SetSize stores absolute
 * values, and the center reaches the physics side through ShapeOffset, not through CreateShape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return mCenter; }
    void SetCenter(const Vector3& c);
    const Vector3& size() const { return mSize; }
    void SetSize(const Vector3& s);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeOffset() const override { return mCenter; }
    bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

private:
    Vector3 mCenter{0.0f};
    Vector3 mSize{1.0f};
};

}  // namespace engine
