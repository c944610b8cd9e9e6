#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (0 X, 1 Y, 2 Z); a height below twice the radius is a sphere.
class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return mCenter; }
    void SetCenter(const Vector3& c);
    float radius() const { return mRadius; }
    void SetRadius(float r);
    float height() const { return mHeight; }
    void SetHeight(float h);
    int direction() const { return mDirection; }
    void SetDirection(int axis);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeOffset() const override { return mCenter; }
    bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

    // Shared with the character controller: radius and half length of the straight part.
    static void ScaledCapsule(float radius, float height, int axis, const Vector3& scale, float& r,
                              float& halfLine);
    static std::unique_ptr<btCollisionShape> MakeShape(float r, float halfLine, int axis);
    static bool CapsuleContains(const Vector3& local, float r, float halfLine, int axis);

private:
    Vector3 mCenter{0.0f};
    float mRadius = 0.5f;
    float mHeight = 2.0f;
    int mDirection = 1;
};

}  // namespace engine
