#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/TerrainData.h"
#include "world/ItemType.h"

namespace content {

// The play world as authored in content/world: the terrain and every placement, in world units.
// Heights left open in the files are already resolved against the terrain.
struct WorldMap {
    static constexpr float kOrigin = -500.0f;   // the terrain's corner on x and z
    static constexpr float kSize = 1000.0f;     // along x and z
    static constexpr float kHeight = 100.0f;    // the heightmap's brightest value
    static constexpr float kWaterLine = 12.0f;  // every water surface
    static constexpr float kDryLine = 12.5f;    // dry ground, roads and spawn points lie above it

    // A rectangle on the ground, turned by yaw degrees (+z toward +x).
    struct Footprint {
        engine::Vector2 centre{0.0f};  // x, z
        engine::Vector2 size{0.0f};    // along its own x and z
        float yaw = 0.0f;
        bool Contains(float x, float z, float margin = 0.0f) const;
    };

    // A town or the countryside; the numbers of its item areas live in the spawn points.
    struct Area {
        std::string name;
        Footprint footprint;
        std::optional<float> height;  // towns have flat ground at this height
    };

    struct Building {
        std::string area;
        std::string kind;                // "House" (floor, walls with a door, roof), "Box" (solid), "Wall"
        engine::Vector3 position{0.0f};  // centre of the base
        engine::Vector3 size{0.0f};
        float yaw = 0.0f;
        bool ladder = false;  // a ladder up to the roof on the building's +x side
    };

    struct Road {
        std::string name;
        engine::Vector2 from{0.0f}, to{0.0f};
        float width = 0.0f;
        bool Contains(float x, float z) const;
    };

    struct Water {
        std::string name;
        Footprint footprint;
        float bottom = 0.0f;
        float surface = kWaterLine;
    };

    struct SpawnPoint {
        std::string area;
        ItemType type = ItemType::drug;
        int itemArea = 1;  // digits 3 and 4 of the ids drawn
        engine::Vector3 position{0.0f};
        engine::Vector2 size{1.0f};  // the spawn box along x and z
        float typeProbability = 0.5f;
        float areaProbability = 0.5f;
        int numberMin = 0;
        int numberMax = 0;
        int line = 0;
    };

    // A tree or mineral the terrain draws; prototype 2 is the mineral.
    struct TerrainTree {
        engine::Vector2 position{0.0f};
        int prototype = 0;
        float scale = 1.0f;
        float rotation = 0.0f;  // radians
    };

    // A tree ("Tree") or rock ("Stone") of the cuttable nodes.
    struct Node {
        bool stone = false;
        engine::Vector3 position{0.0f};
        float scale = 1.0f;
        float yaw = 0.0f;
    };

    // "Start" (the new game's player), "Npc" (id 1001 to 1003), "Letter" (id 1 to 10, one row
    // per point a letter may lie at, the first being its spot), "Radiation" (the drop area),
    // "Campfire" (a fire of the scene that always burns; id: the area it stands in).
    struct Place {
        std::string kind;
        std::string id;
        engine::Vector3 position{0.0f};
        engine::Vector2 size{0.0f};
        float yaw = 0.0f;
    };

    struct SpawnBox {
        std::string name;
        engine::Vector3 position{0.0f};
        engine::Vector2 size{1.0f};
        int maxObject = 10;
        bool mustBrush = false;
        bool isEvent = false;
        // Names of the creature templates the box draws from.
        std::vector<std::string> creatures;
    };

    std::shared_ptr<engine::TerrainData> terrain;
    std::vector<Area> areas;
    std::vector<Building> buildings;
    std::vector<Road> roads;
    std::vector<Water> water;
    std::vector<SpawnPoint> spawnPoints;
    std::vector<TerrainTree> terrainTrees;
    std::vector<Node> nodes;
    std::vector<Place> places;
    std::vector<SpawnBox> spawnBoxes;

    // World height of the ground at a point; 0 without a terrain.
    float GroundHeight(float x, float z) const;
    static bool OnTerrain(float x, float z);
    const Area* FindArea(const std::string& name) const;
    const Place* FindPlace(const std::string& kind, const std::string& id = {}) const;
    bool OnRoad(float x, float z) const;
    bool InWater(float x, float z) const;
};

}  // namespace content
