#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

// The world-space shapes a bake is made of: a triangle soup (boxes and meshes) and terrain
// heightfields, which stay as samples so a tile takes only the cells it covers.
class NavMeshGeometry {
public:
    struct Heightfield {
        Vector3 origin{0.0f};  // corner of sample (0, 0)
        float cellX = 1.0f;
        float cellZ = 1.0f;
        int resolution = 0;          // samples per side
        std::vector<float> heights;  // world heights above origin.y, row-major, rows along z
    };

    // A box is solid: nothing stands inside it, though Recast sees only its faces.
    struct Solid {
        Matrix4x4 worldToLocal{1.0f};
        Vector3 center{0.0f};
        Vector3 half{0.5f};
        Vector3 min{0.0f}, max{0.0f};  // world bounds
    };

    // Every active bake source of the running scene.
    static NavMeshGeometry FromScene();

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // Twelve triangles facing out; `toWorld` places the unit-centred box of `size` at `center`.
    void AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size);
    void AddHeightfield(Heightfield field);

    const std::vector<Vector3>& vertices() const { return mVertices; }
    const std::vector<int>& triangles() const { return mTriangles; }
    const std::vector<Heightfield>& heightfields() const { return mHeightfields; }
    const std::vector<Solid>& solids() const { return mSolids; }
    bool empty() const { return mTriangles.empty() && mHeightfields.empty(); }
    // False when there is nothing.
    bool Bounds(Vector3& min, Vector3& max) const;

    // The terrain triangles over a world rectangle (x and z), appended as a soup.
    void HeightfieldTriangles(float minX, float minZ, float maxX, float maxZ, std::vector<float>& verts,
                              std::vector<int>& tris) const;

    // A fingerprint of the shapes, so a bake of an unchanged world can be skipped.
    uint64_t Hash() const;

private:
    std::vector<Vector3> mVertices;
    std::vector<int> mTriangles;
    std::vector<Heightfield> mHeightfields;
    std::vector<Solid> mSolids;
};

}  // namespace engine
