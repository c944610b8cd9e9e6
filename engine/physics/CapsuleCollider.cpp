/*
 * Reduces a capsule to a radius and the half length of its straight part, then builds the Bullet
 * shape or tests a point from those two numbers. Both paths go through ScaledCapsule, so they
 * agree under any scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
    mCenter = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    mRadius = std::abs(r);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    mHeight = std::abs(h);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    mDirection = std::clamp(axis, 0, 2);
    ShapeChanged();
}

// The larger cross scale sets the radius, as a capsule stays round. Radius 0.5, height 2 along Y
// and scale (1, 2, 3) give r = 1.5 and halfLine = 2 - 1.5 = 0.5.
void CapsuleCollider::ScaledCapsule(float radius, float height, int axis, const Vector3& scale, float& r,
                                    float& halfLine) {
    Vector3 s = glm::abs(scale);
    float along = s[axis];
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    r = std::max(radius * across, 1e-4f);
    halfLine = std::max(0.0f, height * along * 0.5f - r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(float r, float halfLine, int axis) {
    if (halfLine <= 1e-5f) return std::make_unique<btSphereShape>(r);
    switch (axis) {
        case 0:
            // Bullet takes the height of the straight part alone, without the caps.
            return std::make_unique<btCapsuleShapeX>(r, 2.0f * halfLine);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, 2.0f * halfLine);
        default:
            return std::make_unique<btCapsuleShape>(r, 2.0f * halfLine);
    }
}

bool CapsuleCollider::CapsuleContains(const Vector3& local, float r, float halfLine, int axis) {
    Vector3 p = local;
    // Folds both halves together and removes the straight part, leaving a sphere test. With
    // halfLine 0.5, 0.8 along the axis becomes 0.3. A point exactly on the surface counts as
    // outside.
    p[axis] = std::max(0.0f, std::abs(p[axis]) - halfLine);
    return glm::dot(p, p) < r * r;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float r, half;
    ScaledCapsule(mRadius, mHeight, mDirection, scale, r, half);
    return MakeShape(r, half, mDirection);
}

bool CapsuleCollider::ContainsLocal(const Vector3& local, const Vector3& scale) const {
    float r, half;
    ScaledCapsule(mRadius, mHeight, mDirection, scale, r, half);
    return CapsuleContains(local, r, half, mDirection);
}

}  // namespace engine
