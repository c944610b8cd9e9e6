#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& c) {
    mCenter = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    mSize = glm::abs(s);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 half = glm::max(glm::abs(mSize * scale) * 0.5f, Vector3(1e-4f));
    auto shape = std::make_unique<btBoxShape>(bt::ToBt(half));
    // Bullet keeps the margin inside the box, so a small box must not have a margin larger than it.
    float m = std::min({half.x, half.y, half.z, 0.04f});
    shape->setMargin(m);
    return shape;
}

bool BoxCollider::ContainsLocal(const Vector3& local, const Vector3& scale) const {
    Vector3 half = glm::abs(mSize * scale) * 0.5f;
    return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
}

}  // namespace engine
