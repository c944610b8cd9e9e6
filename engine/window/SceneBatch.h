#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

class Light;
class Terrain;

// What the renderer draws this frame, gathered from the presentation components: one instance
// list per mesh (so a thousand boxes are one draw call), camera-facing strips for lines and
// particles, and the terrain with its trees. Plain data, built without a GPU.
class SceneBatch {
public:
    enum Mesh { kSphere, kCapsule, kCylinder, kCube, kPlane, kCone, kMeshCount };

    struct Instance {
        Matrix4x4 model{1.0f};
        Color color{1.0f};
        Vector2 textureOffset{0.0f};
    };
    // Unlit, already in world space.
    struct FlatVertex {
        Vector3 position;
        Color color;
    };

    std::array<std::vector<Instance>, kMeshCount> instances;
    std::vector<FlatVertex> flat;  // triangles
    const Terrain* terrain = nullptr;
    const Light* sun = nullptr;  // the first active directional light

    static Mesh MeshOf(PrimitiveType type);

    // Everything active in the scene, seen from `eye` (strips turn to face it).
    void Collect(const Vector3& eye);
    void Clear();
    size_t InstanceCount() const;

private:
    void AddStrip(const std::vector<Vector3>& points, float startWidth, float endWidth, const Color& color,
                  const Vector3& eye);
    void AddBillboard(const Vector3& centre, float size, const Color& color, const Vector3& eye);
    void AddTrees(const Terrain& t);
};

}  // namespace engine
