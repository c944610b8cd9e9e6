#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Terrain;

// The heightfield as triangles in world space, each vertex coloured by the splat layers' mix
// under it. At most `maxSamples` vertices a side: a large heightmap is thinned evenly. The
// triangles come in square tiles, so that the renderer can leave out those out of view.
struct TerrainMesh {
    static constexpr int kTileCells = 32;

    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Color color;
    };
    // A run of `indices` and the sphere around it.
    struct Tile {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Vector3 centre{0.0f};
        float radius = 0.0f;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Tile> tiles;

    static TerrainMesh Build(const Terrain& terrain, int maxSamples = 257);
};

}  // namespace engine
