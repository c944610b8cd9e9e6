#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/window/CameraView.h"
#include "engine/window/SceneBatch.h"
#include "engine/window/TerrainMesh.h"

namespace engine {

class Terrain;

// Draws the scene's presentation state with OpenGL 3.3: instanced primitives lit by the sun and
// the ambient light, the terrain, strips and billboards, fog, then the camera's image effects as a
// full-screen pass. Reads the scene, never changes it. Needs a current GL context.
class GlRenderer {
public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    bool Init();
    void Render(int width, int height);
    const SceneBatch& batch() const { return mBatch; }

private:
    struct MeshBuffers {
        unsigned vao = 0, vbo = 0, ebo = 0, instances = 0;
        int indexCount = 0;
    };
    void Release();
    void DrawScene(const CameraView& view);
    void DrawInstances(const std::array<std::vector<SceneBatch::Instance>, SceneBatch::kMeshCount>& lists);
    void DrawTerrain();
    void DrawFlat();
    void PostPass(int width, int height);
    void EnsureTarget(int width, int height);
    void SetFrameUniforms(unsigned program, const CameraView& view);

    SceneBatch mBatch;
    std::array<MeshBuffers, SceneBatch::kMeshCount> mMeshes{};
    unsigned mLit = 0, mFlat = 0, mPost = 0;
    unsigned mFlatVao = 0, mFlatVbo = 0;
    unsigned mTerrainVao = 0, mTerrainVbo = 0, mTerrainEbo = 0;
    std::vector<TerrainMesh::Tile> mTerrainTiles;
    Matrix4x4 mViewProjection{1.0f};
    const Terrain* mTerrainBuilt = nullptr;
    uint64_t mTerrainVersion = 0;
    unsigned mFbo = 0, mColour = 0, mDepth = 0, mPostVao = 0;
    int mTargetWidth = 0, mTargetHeight = 0;
    uint32_t mFrame = 0;
};

}  // namespace engine
