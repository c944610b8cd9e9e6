/*
 * Builds the vertex and index lists of the basic shapes in two ways: flat squares for the cube and
 * plane, and rings swept around Y for the round shapes, with fans closing flat ends. The side
 * count is fixed when a mesh is built, so the near and far versions are separate meshes. The
 * getters keep them in function statics, built on the first call, so callers share the same
 * constant data for the rest of the program.
 */
#include "engine/window/PrimitiveMesh.h"

#include <cmath>

namespace engine {

namespace {

constexpr int kSegments = 10;    // round meshes near the eye
constexpr int kFarSegments = 6;  // and far from it
constexpr float kPi = 3.14159265f;

// Adds one square centred half a unit along `normal`; `u` and `v` are its full edges. The four
// vertices belong to this face alone, which keeps cube edges sharp. The indices run
// counter-clockwise seen from outside only while u x v points against the normal, as z x y = -x
// does for the +X face; swapping `u` and `v` turns the face round.
void Face(PrimitiveMesh& m, Vector3 normal, Vector3 u, Vector3 v) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    Vector3 c = normal * 0.5f;
    m.vertices.push_back({c - u * 0.5f - v * 0.5f, normal});
    m.vertices.push_back({c + u * 0.5f - v * 0.5f, normal});
    m.vertices.push_back({c + u * 0.5f + v * 0.5f, normal});
    m.vertices.push_back({c - u * 0.5f + v * 0.5f, normal});
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + i);
}

PrimitiveMesh MakeCube() {
    PrimitiveMesh m;
    const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    Face(m, x, z, y);
    Face(m, -x, -z, y);
    Face(m, y, x, z);
    Face(m, -y, x, -z);
    Face(m, z, -x, y);
    Face(m, -z, x, y);
    return m;
}

// Rings around Y from bottom to top; each ring has a radius, a height and the normal's tilt.
struct Ring {
    float radius;
    float y;
    float normalY;
};

// Each ring gets n + 1 vertices, the last in the first one's place, so a quad can use s and s + 1
// without wrapping. With n = 10 a row is 11 and the first quad uses vertices 0, 1, 11 and 12.
PrimitiveMesh Lathe(const std::vector<Ring>& rings, int n) {
    PrimitiveMesh m;
    for (const Ring& r : rings)
        for (int s = 0; s <= n; ++s) {
            float a = 2.0f * kPi * s / n;
            Vector3 dir{std::sin(a), 0.0f, std::cos(a)};
            // The horizontal part of a unit normal; the max keeps rounding from giving sqrt a
            // negative number.
            float side = std::sqrt(std::max(0.0f, 1.0f - r.normalY * r.normalY));
            m.vertices.push_back(
                {dir * r.radius + Vector3(0, r.y, 0), dir * side + Vector3(0, r.normalY, 0)});
        }
    const auto row = static_cast<uint32_t>(n + 1);
    for (uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (uint32_t s = 0; s < static_cast<uint32_t>(n); ++s) {
            uint32_t a = i * row + s, b = a + 1, c = a + row, d = c + 1;
            for (uint32_t k : {a, c, b, b, c, d}) m.indices.push_back(k);
        }
    return m;
}

// The rim gets its own vertices instead of the wall's, because here the normals point straight up
// or down. The index order is swapped for the lower end so that both ends face outwards.
void Cap(PrimitiveMesh& m, float y, float radius, bool up, int n) {
    auto centre = static_cast<uint32_t>(m.vertices.size());
    Vector3 normal{0, up ? 1.0f : -1.0f, 0};
    m.vertices.push_back({{0, y, 0}, normal});
    for (int s = 0; s <= n; ++s) {
        float a = 2.0f * kPi * s / n;
        m.vertices.push_back({{std::sin(a) * radius, y, std::cos(a) * radius}, normal});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(n); ++s) {
        uint32_t a = centre + 1 + s, b = a + 1;
        if (up)
            m.indices.insert(m.indices.end(), {centre, a, b});
        else
            m.indices.insert(m.indices.end(), {centre, b, a});
    }
}

// A quarter circle from bottom to top: 0 to 90 degrees for the top half, -90 to 0 for the bottom.
// With n = 10 it takes 5 steps and returns 6 rings.
std::vector<Ring> Hemisphere(float centreY, float radius, bool top, int n) {
    std::vector<Ring> rings;
    const int steps = n / 2;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float angle = top ? t * kPi * 0.5f : -kPi * 0.5f + t * kPi * 0.5f;
        rings.push_back({std::cos(angle) * radius, centreY + std::sin(angle) * radius, std::sin(angle)});
    }
    return rings;
}

PrimitiveMesh MakeSphere(int n) {
    auto rings = Hemisphere(0.0f, 0.5f, false, n);
    auto top = Hemisphere(0.0f, 0.5f, true, n);
    // The bottom half already ends on the equator, so the top's first ring is skipped: 6 + 5 = 11
    // rings for n = 10.
    rings.insert(rings.end(), top.begin() + 1, top.end());
    return Lathe(rings, n);
}

PrimitiveMesh MakeCapsule(int n) {
    auto rings = Hemisphere(-0.5f, 0.5f, false, n);
    auto top = Hemisphere(0.5f, 0.5f, true, n);
    // Both equators stay, as they lie at -0.5 and 0.5; the band between them is the straight wall.
    rings.insert(rings.end(), top.begin(), top.end());
    return Lathe(rings, n);
}

PrimitiveMesh MakeCylinder(int n) {
    PrimitiveMesh m = Lathe({{0.5f, -1.0f, 0.0f}, {0.5f, 1.0f, 0.0f}}, n);
    Cap(m, 1.0f, 0.5f, true, n);
    Cap(m, -1.0f, 0.5f, false, n);
    return m;
}

PrimitiveMesh MakePlane() {
    PrimitiveMesh m;
    Face(m, {0, 1, 0}, {10, 0, 0}, {0, 0, 10});
    // Face moved the square half a unit up along its normal; this puts it back on the origin.
    for (auto& v : m.vertices) v.position.y = 0.0f;
    return m;
}

PrimitiveMesh MakeCone(int n) {
    const float slope = 0.707f;
    // The tip is a ring of radius 0 rather than one vertex, so each side has its own normal there.
    PrimitiveMesh m = Lathe({{0.5f, 0.0f, slope}, {0.0f, 1.0f, slope}}, n);
    Cap(m, 0.0f, 0.5f, false, n);
    return m;
}

}  // namespace

// The first call builds all eight meshes, whichever is asked for. `far` changes nothing for the
// cube and plane, and a value outside the enum gets the cube.
const PrimitiveMesh& PrimitiveMesh::Get(PrimitiveType type, bool far) {
    static const PrimitiveMesh sphere = MakeSphere(kSegments), capsule = MakeCapsule(kSegments),
                               cylinder = MakeCylinder(kSegments), farSphere = MakeSphere(kFarSegments),
                               farCapsule = MakeCapsule(kFarSegments),
                               farCylinder = MakeCylinder(kFarSegments), cube = MakeCube(),
                               plane = MakePlane();
    switch (type) {
        case PrimitiveType::Sphere:
            return far ? farSphere : sphere;
        case PrimitiveType::Capsule:
            return far ? farCapsule : capsule;
        case PrimitiveType::Cylinder:
            return far ? farCylinder : cylinder;
        case PrimitiveType::Plane:
            return plane;
        case PrimitiveType::Cube:
            break;
    }
    return cube;
}

const PrimitiveMesh& PrimitiveMesh::Cone(bool far) {
    static const PrimitiveMesh cone = MakeCone(kSegments), farCone = MakeCone(kFarSegments);
    return far ? farCone : cone;
}

}  // namespace engine
