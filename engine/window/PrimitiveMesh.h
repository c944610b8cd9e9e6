#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// The triangles of one primitive in its own space: a unit cube, a sphere of diameter 1, a cylinder
// and a capsule 2 high and 1 wide, a 10 x 10 plane facing +Y; a cone for tree crowns. Round meshes come in
// two levels of detail: `far` has fewer sides.
struct PrimitiveMesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    static const PrimitiveMesh& Get(PrimitiveType type, bool far = false);
    static const PrimitiveMesh& Cone(bool far = false);
};

}  // namespace engine
