#pragma once
#include <vector>

#include "engine/Math.h"

// Reads the active terrain's ground texture layers at a point.
class TerrainSurface {
public:
    TerrainSurface() = delete;

    // One weight per layer, in layer order. A point off the terrain has no cell and gives all
    // zeros, which reads as the first layer.
    static std::vector<float> GetTextureMix(const engine::Vector3& worldPos);
    // The layer with the largest weight; the lower layer wins a tie.
    static int GetMainTexture(const engine::Vector3& worldPos);
};
