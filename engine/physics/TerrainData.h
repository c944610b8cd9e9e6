#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/SplatPrototype.h"
#include "engine/physics/TreeInstance.h"
#include "engine/physics/TreePrototype.h"

namespace engine {

// The data of a terrain: its size, a square heightmap (heights 0..1 of size.y), ground texture
// weights per cell of the alphamap, and its trees. Arrays are row-major, rows along z.
class TerrainData {
public:
    TerrainData();

    // x width, y greatest height, z length, in world units.
    const Vector3& size() const { return mSize; }
    void SetSize(const Vector3& s);

    int heightmapResolution() const { return mResolution; }
    // Also clears the heights to 0.
    void SetHeightmapResolution(int samples);
    // Normalised heights of a block; out-of-range blocks give nothing.
    std::vector<float> GetHeights(int xBase, int zBase, int width, int height) const;
    // Writes a block of normalised heights (clamped to 0..1); false when it does not fit.
    bool SetHeights(int xBase, int zBase, int width, int height, const std::vector<float>& heights);
    // World height of one sample, relative to the terrain.
    float GetHeight(int x, int z) const;
    // World height at a normalised point (0..1 on both axes, clamped), bilinear between samples.
    float GetInterpolatedHeight(float x, float z) const;
    uint64_t heightsVersion() const { return mHeightsVersion; }

    const std::vector<SplatPrototype>& splatPrototypes() const { return mSplats; }
    // The layer count follows; weights of new layers start at 0, the first layer at 1 when none.
    void SetSplatPrototypes(std::vector<SplatPrototype> layers);
    int alphamapLayers() const { return static_cast<int>(mSplats.size()); }
    int alphamapWidth() const { return mAlphaWidth; }
    int alphamapHeight() const { return mAlphaHeight; }
    void SetAlphamapResolution(int width, int height);
    // Weights of a block, [row][column][layer] flattened; out-of-range blocks give nothing.
    std::vector<float> GetAlphamaps(int x, int z, int width, int height) const;
    bool SetAlphamaps(int x, int z, int width, int height, const std::vector<float>& weights);

    const std::vector<TreePrototype>& treePrototypes() const { return mTreePrototypes; }
    void SetTreePrototypes(std::vector<TreePrototype> prototypes) { mTreePrototypes = std::move(prototypes); }
    const std::vector<TreeInstance>& treeInstances() const { return mTrees; }
    void SetTreeInstances(std::vector<TreeInstance> trees) { mTrees = std::move(trees); }
    int treeInstanceCount() const { return static_cast<int>(mTrees.size()); }
    TreeInstance GetTreeInstance(int index) const;
    void SetTreeInstance(int index, const TreeInstance& tree);

    // Plain samples for the collider, in world units.
    std::vector<float> WorldHeights() const;

private:
    void ResizeAlphamap(int width, int height, int layers);

    Vector3 mSize{1000.0f, 600.0f, 1000.0f};
    int mResolution = 33;
    std::vector<float> mHeights;
    uint64_t mHeightsVersion = 0;
    std::vector<SplatPrototype> mSplats;
    int mAlphaWidth = 16;
    int mAlphaHeight = 16;
    std::vector<float> mAlpha;
    std::vector<TreePrototype> mTreePrototypes;
    std::vector<TreeInstance> mTrees;
};

}  // namespace engine
