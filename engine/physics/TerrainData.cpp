/*
 * Stores a terrain's heights, ground texture weights and trees, with bounds-checked block access.
 * Heights are kept as fractions of the size's y, so a new size rescales the ground without
 * touching the samples. Changes to size, resolution or heights raise a version counter that a
 * collider can compare; texture and tree edits leave it alone. The alphamap's layer count comes
 * from the splat list, so the two must change together.
 */
#include "engine/physics/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace engine {

TerrainData::TerrainData() {
    SetHeightmapResolution(mResolution);
}

void TerrainData::SetSize(const Vector3& s) {
    // Negative sizes lose their sign and each axis is at least 0.001, so no extent is zero.
    mSize = glm::max(glm::abs(s), Vector3(1e-3f));
    ++mHeightsVersion;
}

void TerrainData::SetHeightmapResolution(int samples) {
    // Two samples per side make one cell, the least that interpolation needs and that keeps the
    // collider's n - 1 divisor above zero.
    mResolution = std::max(2, samples);
    mHeights.assign(static_cast<size_t>(mResolution) * mResolution, 0.0f);
    ++mHeightsVersion;
}

std::vector<float> TerrainData::GetHeights(int xBase, int zBase, int width, int height) const {
    if (xBase < 0 || zBase < 0 || width <= 0 || height <= 0 || xBase + width > mResolution ||
        zBase + height > mResolution)
        return {};
    std::vector<float> out;
    out.reserve(static_cast<size_t>(width) * height);
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x) out.push_back(mHeights[(zBase + z) * mResolution + xBase + x]);
    return out;
}

bool TerrainData::SetHeights(int xBase, int zBase, int width, int height, const std::vector<float>& heights) {
    // The whole block is checked before any write, so a refused call changes neither heights nor
    // version.
    if (xBase < 0 || zBase < 0 || width <= 0 || height <= 0 || xBase + width > mResolution ||
        zBase + height > mResolution || heights.size() != static_cast<size_t>(width) * height)
        return false;
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x)
            mHeights[(zBase + z) * mResolution + xBase + x] = Math::Clamp01(heights[z * width + x]);
    ++mHeightsVersion;
    return true;
}

float TerrainData::GetHeight(int x, int z) const {
    x = std::clamp(x, 0, mResolution - 1);
    z = std::clamp(z, 0, mResolution - 1);
    return mHeights[z * mResolution + x] * mSize.y;
}

float TerrainData::GetInterpolatedHeight(float x, float z) const {
    float fx = Math::Clamp01(x) * (mResolution - 1);
    float fz = Math::Clamp01(z) * (mResolution - 1);
    // Capping the cell keeps x0 + 1 in range on the far edge: with 33 samples, x = 1 gives fx =
    // 32, x0 = 31 and tx = 1, which reads sample 32 exactly.
    int x0 = std::min(static_cast<int>(fx), mResolution - 2);
    int z0 = std::min(static_cast<int>(fz), mResolution - 2);
    float tx = fx - x0, tz = fz - z0;
    float h00 = GetHeight(x0, z0), h10 = GetHeight(x0 + 1, z0);
    float h01 = GetHeight(x0, z0 + 1), h11 = GetHeight(x0 + 1, z0 + 1);
    return (h00 * (1 - tx) + h10 * tx) * (1 - tz) + (h01 * (1 - tx) + h11 * tx) * tz;
}

std::vector<float> TerrainData::WorldHeights() const {
    std::vector<float> out(mHeights.size());
    for (size_t i = 0; i < mHeights.size(); ++i) out[i] = mHeights[i] * mSize.y;
    return out;
}

// Builds a new array, since a change of width or layer count shifts the row-major indices. Cells
// and layers present in both sizes keep their weights and the rest start at 0, except that layer 0
// starts at 1 when there were no layers before.
void TerrainData::ResizeAlphamap(int width, int height, int layers) {
    std::vector<float> next(static_cast<size_t>(width) * height * layers, 0.0f);
    int oldLayers = alphamapLayers();
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x)
            for (int l = 0; l < layers; ++l) {
                float w = 0.0f;
                if (z < mAlphaHeight && x < mAlphaWidth && l < oldLayers && !mAlpha.empty())
                    w = mAlpha[(static_cast<size_t>(z) * mAlphaWidth + x) * oldLayers + l];
                else if (oldLayers == 0 && l == 0)
                    w = 1.0f;
                next[(static_cast<size_t>(z) * width + x) * layers + l] = w;
            }
    mAlpha = std::move(next);
    mAlphaWidth = width;
    mAlphaHeight = height;
}

void TerrainData::SetSplatPrototypes(std::vector<SplatPrototype> layers) {
    int count = static_cast<int>(layers.size());
    // Must run before mSplats is replaced: ResizeAlphamap takes the old layer count from it to
    // index the old weights.
    ResizeAlphamap(mAlphaWidth, mAlphaHeight, count);
    mSplats = std::move(layers);
}

void TerrainData::SetAlphamapResolution(int width, int height) {
    ResizeAlphamap(std::max(1, width), std::max(1, height), alphamapLayers());
}

std::vector<float> TerrainData::GetAlphamaps(int x, int z, int width, int height) const {
    const int layers = alphamapLayers();
    if (layers == 0 || x < 0 || z < 0 || width <= 0 || height <= 0 || x + width > mAlphaWidth ||
        z + height > mAlphaHeight)
        return {};
    std::vector<float> out;
    out.reserve(static_cast<size_t>(width) * height * layers);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            for (int l = 0; l < layers; ++l)
                out.push_back(mAlpha[(static_cast<size_t>(z + j) * mAlphaWidth + x + i) * layers + l]);
    return out;
}

// Weights are stored as given, neither clamped nor scaled to sum to 1.
bool TerrainData::SetAlphamaps(int x, int z, int width, int height, const std::vector<float>& weights) {
    const int layers = alphamapLayers();
    if (layers == 0 || x < 0 || z < 0 || width <= 0 || height <= 0 || x + width > mAlphaWidth ||
        z + height > mAlphaHeight || weights.size() != static_cast<size_t>(width) * height * layers)
        return false;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            for (int l = 0; l < layers; ++l)
                mAlpha[(static_cast<size_t>(z + j) * mAlphaWidth + x + i) * layers + l] =
                    weights[(static_cast<size_t>(j) * width + i) * layers + l];
    return true;
}

TreeInstance TerrainData::GetTreeInstance(int index) const {
    // A bad index yields a default tree, which looks like a real one of prototype 0, so check the
    // count first.
    if (index < 0 || index >= treeInstanceCount()) return {};
    return mTrees[index];
}

void TerrainData::SetTreeInstance(int index, const TreeInstance& tree) {
    if (index < 0 || index >= treeInstanceCount()) return;
    mTrees[index] = tree;
}

}  // namespace engine
