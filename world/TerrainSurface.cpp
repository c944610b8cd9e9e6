/*
 * Reads the layer weights at a point and picks the strongest.
 */
#include "world/TerrainSurface.h"

#include "engine/physics/Terrain.h"

std::vector<float> TerrainSurface::GetTextureMix(const engine::Vector3& worldPos) {
    auto* terrain = engine::Terrain::activeTerrain();
    if (!terrain || !terrain->terrainData) return {};
    std::vector<float> mix = terrain->GetTextureMix(worldPos);
    // Keeps one entry per layer even where the terrain gives no weights; only a missing terrain
    // yields an empty list.
    if (mix.empty()) mix.assign(terrain->terrainData->alphamapLayers(), 0.0f);
    return mix;
}

int TerrainSurface::GetMainTexture(const engine::Vector3& worldPos) {
    // Starting at zero with a strict comparison makes an empty or all-zero mix give layer 0, and
    // weights 0.2, 0.4, 0.4 give layer 1.
    float best = 0.0f;
    int index = 0;
    const std::vector<float> mix = GetTextureMix(worldPos);
    for (size_t i = 0; i < mix.size(); ++i)
        if (mix[i] > best) {
            best = mix[i];
            index = static_cast<int>(i);
        }
    return index;
}
