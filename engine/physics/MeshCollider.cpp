/*
 * Turns a list of vertices and indices into a Bullet shape: a hull around all vertices when
 * convex, otherwise a triangle mesh. Scale is multiplied into the vertices, so a new scale needs a
 * new shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {

// A base class and not a member, because bases are built in order: the triangles exist before
// Bullet's constructor reads them and are freed after its destructor has run.
struct MeshHolder {
    std::unique_ptr<btTriangleMesh> mesh;
};

// Bullet's mesh shape only points at its triangles; this one keeps them alive with it.
class OwnedMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
        : MeshHolder{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    mVertices = std::move(vertices);
    mTriangles = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool on) {
    mConvex = on;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    const int n = static_cast<int>(mVertices.size());
    if (mConvex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which is then done once for all points.
        for (auto& v : mVertices) hull->addPoint(bt::ToBt(v * scale), false);
        hull->recalcLocalAabb();
        if (n == 0) return std::make_unique<btEmptyShape>();
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    // Leftover indices that do not fill a triple are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < mTriangles.size(); i += 3) {
        int a = mTriangles[i], b = mTriangles[i + 1], c = mTriangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // a broken index is skipped
        mesh->addTriangle(bt::ToBt(mVertices[a] * scale), bt::ToBt(mVertices[b] * scale),
                          bt::ToBt(mVertices[c] * scale));
    }
    if (mesh->getNumTriangles() == 0) return std::make_unique<btEmptyShape>();
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
