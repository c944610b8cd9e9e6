/*
 * Turns a terrain's height data into a grid of coloured vertices, cut into square tiles. Build
 * samples heights, slopes and layer colours over the whole terrain first, then writes the indices
 * tile by tile, since the tile bounds are read from finished vertices. Tiles share the vertex
 * list, but each owns one unbroken index range and can be drawn separately.
 */
#include "engine/window/TerrainMesh.h"

#include <algorithm>

#include "engine/physics/Terrain.h"

namespace engine {

namespace {

Color SplatColour(const TerrainData& data, float u, float v) {
    const auto& layers = data.splatPrototypes();
    if (layers.empty()) return {0.35f, 0.55f, 0.25f, 1.0f};
    // u = 1 would land one past the last cell (512 in a map 512 wide), so the clamp brings it back
    // to 511.
    int x = std::clamp(static_cast<int>(u * data.alphamapWidth()), 0, data.alphamapWidth() - 1);
    int z = std::clamp(static_cast<int>(v * data.alphamapHeight()), 0, data.alphamapHeight() - 1);
    std::vector<float> w = data.GetAlphamaps(x, z, 1, 1);
    Color c{0.0f, 0.0f, 0.0f, 1.0f};
    float total = 0.0f;
    for (size_t i = 0; i < layers.size() && i < w.size(); ++i) {
        c += Color(Vector3(layers[i].color), 0.0f) * w[i];
        total += w[i];
    }
    if (total <= 0.0f) return layers.front().color;
    // The weights need not add up to 1: 0.5 and 1.5 become shares of 25% and 75%. Alpha is divided
    // too, so it is set again afterwards.
    c /= total;
    c.a = 1.0f;
    return c;
}

}  // namespace

TerrainMesh TerrainMesh::Build(const Terrain& terrain, int maxSamples) {
    TerrainMesh m;
    if (!terrain.terrainData) return m;
    const TerrainData& data = *terrain.terrainData;
    const Vector3 origin = terrain.GetPosition();
    const Vector3 size = data.size();
    // At least 2 samples a side are needed for one cell, and for n - 1 to be a valid divisor. A
    // lower `maxSamples` widens the spacing, not the area: resolution 513 with a limit of 129
    // gives 128 cells a side.
    const int n = std::clamp(std::min(data.heightmapResolution(), maxSamples), 2, 4097);
    const float cell = 1.0f / (n - 1);
    auto height = [&](float u, float v) { return data.GetInterpolatedHeight(u, v); };
    m.vertices.reserve(static_cast<size_t>(n) * n);
    for (int zi = 0; zi < n; ++zi)
        for (int xi = 0; xi < n; ++xi) {
            float u = xi * cell, v = zi * cell;
            Vector3 p = origin + Vector3(u * size.x, height(u, v), v * size.z);
            float dx = (height(std::min(u + cell, 1.0f), v) - height(std::max(u - cell, 0.0f), v)) /
                       (2.0f * cell * size.x);
            float dz = (height(u, std::min(v + cell, 1.0f)) - height(u, std::max(v - cell, 0.0f))) /
                       (2.0f * cell * size.z);
            // For a surface y = f(x, z) the upward normal is (-df/dx, 1, -df/dz), scaled to unit
            // length.
            m.vertices.push_back({p, Math::Normalize(Vector3(-dx, 1.0f, -dz)), SplatColour(data, u, v)});
        }
    for (int tz = 0; tz < n - 1; tz += kTileCells)
        for (int tx = 0; tx < n - 1; tx += kTileCells) {
            Tile tile;
            tile.firstIndex = static_cast<uint32_t>(m.indices.size());
            // Starting inside out lets the first vertex set both limits.
            Vector3 low(1e30f), high(-1e30f);
            // The last tile in a row or column stops at the grid's edge and may be smaller.
            for (int zi = tz; zi < std::min(tz + kTileCells, n - 1); ++zi)
                for (int xi = tx; xi < std::min(tx + kTileCells, n - 1); ++xi) {
                    auto a = static_cast<uint32_t>(zi * n + xi), b = a + 1, c = a + static_cast<uint32_t>(n),
                         d = c + 1;
                    // Both triangles run counter-clockwise seen from above and share the edge b to
                    // c. With n = 129 the first cell uses vertices 0, 1, 129 and 130.
                    m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
                    for (uint32_t k : {a, d}) {
                        low = glm::min(low, m.vertices[k].position);
                        high = glm::max(high, m.vertices[k].position);
                    }
                }
            tile.indexCount = static_cast<uint32_t>(m.indices.size()) - tile.firstIndex;
            tile.centre = (low + high) * 0.5f;
            tile.radius = Math::Distance(low, high) * 0.5f;
            m.tiles.push_back(tile);
        }
    return m;
}

}  // namespace engine
