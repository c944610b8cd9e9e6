#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Terrain;

// The heightfield as triangles in world space, each vertex coloured by the splat layers' mix
// under it. At most `maxSamples` vertices a side: a large heightmap is thinned evenly.
struct TerrainMesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Color color;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    static TerrainMesh Build(const Terrain& terrain, int maxSamples = 257);
};

}  // namespace engine
