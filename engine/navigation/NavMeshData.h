#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// A baked navigation mesh as it is stored: the tile grid, the settings it was baked with, a
// fingerprint of what it was baked from, and one Detour tile blob per tile that has ground.
struct NavMeshData {
    struct Tile {
        int x = 0;
        int z = 0;
        std::vector<unsigned char> data;
    };

    NavMeshBuildSettings settings;
    Vector3 origin{0.0f};  // corner of tile (0, 0)
    int tilesX = 0;
    int tilesZ = 0;
    uint64_t sourceHash = 0;
    std::vector<Tile> tiles;

    // The Detour grid limits: tile and polygon indices share 22 bits of a polygon reference.
    int MaxTiles() const;
    int MaxPolysPerTile() const;

    // Bytes with a checksum over everything, so damage is found before Detour reads a tile.
    std::string Serialize() const;
    // Empty, with the reason in `error`, for anything damaged, cut short or of another version.
    static std::optional<NavMeshData> Parse(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace engine
