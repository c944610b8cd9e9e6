#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's local space. Front faces wind clockwise seen from outside; rays
// never hit a back face. A convex mesh is its convex hull and has an inside.
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return mVertices; }
    const std::vector<int>& triangles() const { return mTriangles; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    bool convex() const { return mConvex; }
    void SetConvex(bool on);

    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    Vector3 ShapeOffset() const override { return Vector3(0.0f); }

private:
    std::vector<Vector3> mVertices;
    std::vector<int> mTriangles;
    bool mConvex = false;
};

}  // namespace engine
