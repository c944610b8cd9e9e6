#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

// Bakes geometry into a tiled navigation mesh with Recast. Tiles are independent, so a bake can
// spread them over threads; the result is the same whatever the thread count.
class NavMeshBuilder {
public:
    // Raise when a change to the bake changes what it makes, so unchanged worlds bake again.
    static constexpr int kRevision = 1;

    // What a baked mesh records of its inputs: the geometry and the bake's revision.
    static uint64_t SourceHash(const NavMeshGeometry& geometry);

    // Every tile over the geometry's bounds; tiles without walkable ground are left out. Empty on
    // failure, with the tile and the reason in `error`. Empty geometry bakes an empty mesh.
    static std::optional<NavMeshData> Bake(const NavMeshGeometry& geometry,
                                           const NavMeshBuildSettings& settings, int threads = 1,
                                           std::string* error = nullptr);
};

}  // namespace engine
