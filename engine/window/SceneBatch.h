#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/PrimitiveType.h"
#include "engine/window/CameraView.h"

namespace engine {

class Light;
class ParticleSystem;
class Terrain;

// What the renderer draws this frame, gathered from the presentation components: one instance
// list per mesh (so a thousand boxes are one draw call), camera-facing strips for lines and
// particles, and the terrain with its trees. What lies outside the view is left out, and round
// meshes far from the eye take fewer sides. Plain data, built without a GPU.
class SceneBatch {
public:
    enum Mesh {
        kSphere,
        kCapsule,
        kCylinder,
        kCube,
        kPlane,
        kCone,
        kSphereFar,
        kCapsuleFar,
        kCylinderFar,
        kConeFar,
        kMeshCount
    };
    static constexpr float kFarDistance = 30.0f;

    struct Instance {
        Matrix4x4 model{1.0f};
        Color color{1.0f};
        Vector2 textureOffset{0.0f};
        bool textured = false;
    };
    // Unlit, already in world space.
    struct FlatVertex {
        Vector3 position;
        Color color;
    };

    // Opaque ones nearest first (what they hide costs nothing), see-through ones farthest first.
    std::array<std::vector<Instance>, kMeshCount> instances;
    std::array<std::vector<Instance>, kMeshCount> transparent;
    std::vector<FlatVertex> flat;  // triangles
    const Terrain* terrain = nullptr;
    const Light* sun = nullptr;  // the first active directional light

    static Mesh MeshOf(PrimitiveType type);
    // Whether a sphere around a point can show through a view-projection.
    static bool InView(const Matrix4x4& viewProjection, const Vector3& centre, float radius);

    // Everything active in the scene that the view can show (strips turn to face its eye).
    void Collect(const CameraView& view);
    void Clear();
    size_t InstanceCount() const;

private:
    void AddStrip(const std::vector<Vector3>& points, float startWidth, float endWidth, const Color& color,
                  const Vector3& eye);
    void AddParticles(const ParticleSystem& ps, const Vector3& eye);
    void AddBillboard(const Vector3& centre, float size, const Color& color, const Vector3& eye);
    void AddTrees(const Terrain& t);
    void SortByDistance();
    // Files an instance under its mesh, or leaves it out when the view cannot show it.
    void Add(Mesh mesh, float radius, const Instance& inst);

    Matrix4x4 mViewProjection{1.0f};
    Vector3 mEye{0.0f};
};

}  // namespace engine
