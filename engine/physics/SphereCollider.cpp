/*
 * Turns a centre, a radius and the object's scale into a Bullet sphere, reporting each setter's
 * change through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& c) {
    mCenter = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    mRadius = std::abs(r);
    ShapeChanged();
}

// A sphere cannot stretch, so the largest absolute axis counts: radius 0.5 at scale (1, -3, 2)
// gives 1.5.
float SphereCollider::ScaledRadius(const Vector3& scale) const {
    Vector3 s = glm::abs(scale);
    return mRadius * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(std::max(ScaledRadius(scale), 1e-4f));
}

bool SphereCollider::ContainsLocal(const Vector3& local, const Vector3& scale) const {
    float r = ScaledRadius(scale);
    return glm::dot(local, local) < r * r;
}

}  // namespace engine
