#pragma once

namespace engine {

// What a bake is made for: the agent's size and reach, and the voxel grid it is found on. The
// defaults fit a zombie.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.9f;
    float agentClimb = 0.45f;
    float agentSlope = 45.0f;  // degrees
    float cellSize = 0.2f;     // horizontal voxel
    float cellHeight = 0.15f;  // vertical voxel
    int tileSize = 160;        // cells along a tile's side (32 m)

    float tileWorldSize() const { return tileSize * cellSize; }
    bool operator==(const NavMeshBuildSettings&) const = default;
};

}  // namespace engine
