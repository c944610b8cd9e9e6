// The shipped world files: they load without a problem and hold what the game's rules rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "content/map/WorldMapLoader.h"

namespace {

using content::WorldMap;
using content::WorldMapLoader;

const std::filesystem::path kContent = std::filesystem::path(SURVIVAL_TEST_DATA) / "../../content";

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Spawn prefixes of the shipped item tables, read from their sources.
std::set<std::string> TablePrefixes() {
    std::set<std::string> out;
    for (const char* table : {"TDrug", "TFood", "TWeapon", "TArmor", "TTool", "TCar", "TStaff"}) {
        std::istringstream lines(ReadFile(kContent / "tables" / (std::string(table) + ".tsv")));
        std::string line;
        std::getline(lines, line);  // header
        while (std::getline(lines, line))
            if (line.size() >= 4) out.insert(line.substr(0, 4));
    }
    return out;
}

const char* const kCodes[] = {"10", "20", "30", "40", "50", "60", "90"};

std::string Prefix(const WorldMap::SpawnPoint& p) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", p.itemArea);
    return kCodes[static_cast<int>(p.type)] + std::string(digits);
}

// What a point yields on average in a new game: each chance succeeds on draws 0..99 of at most
// 100 x chance, then numberMin to numberMax - 1 items.
double ExpectedItems(const WorldMap::SpawnPoint& p) {
    auto chance = [](float c) { return std::min(100.0, std::floor(c * 100.0 + 1e-4) + 1.0) / 100.0; };
    double n = p.numberMax <= p.numberMin ? p.numberMin : (p.numberMin + p.numberMax - 1) / 2.0;
    return chance(p.typeProbability) * chance(p.areaProbability) * n;
}

class WorldFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldMapLoader::Sources files;
        for (const auto& name : WorldMapLoader::FileNames())
            files[name] = ReadFile(kContent / "world" / name);
        prefixes = TablePrefixes();
        map = WorldMapLoader::Parse(files, prefixes, errors);
    }

    std::set<std::string> prefixes;
    std::vector<std::string> errors;
    std::shared_ptr<WorldMap> map;
};

TEST_F(WorldFilesTest, LoadWithoutAProblem) {
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_EQ(map->terrain->heightmapResolution(), 257);
    EXPECT_EQ(map->terrain->alphamapLayers(), 3);
    EXPECT_EQ(map->terrain->treeInstanceCount(), 1000);
    EXPECT_EQ(map->terrain->treePrototypes().at(2).prefab, "Prefabs/Terrain/Mineral");
}

// Within 350 of the origin the ground stays at most 40 (radiation falls from 40) and dry ground
// above 12.5; lower ground lies only under water, whose beds a falling field still reaches.
TEST_F(WorldFilesTest, GroundHeightsNearTheCentre) {
    int wet = 0;
    for (float x = -350.0f; x <= 350.0f; x += 2.0f)
        for (float z = -350.0f; z <= 350.0f; z += 2.0f) {
            float h = map->GroundHeight(x, z);
            ASSERT_LE(h, 40.0f) << x << ", " << z;
            ASSERT_GT(h, 40.0f - 50.0f) << x << ", " << z;
            if (h <= WorldMap::kDryLine) {
                ASSERT_TRUE(map->InWater(x, z)) << x << ", " << z << " at " << h;
                ++wet;
            }
        }
    EXPECT_GT(wet, 1000);  // the lake and the river lie below the water line
    for (const auto& w : map->water) {
        EXPECT_FLOAT_EQ(w.surface, 12.0f) << w.name;
        EXPECT_LT(map->GroundHeight(w.footprint.centre.x, w.footprint.centre.y), 11.0f) << w.name;
    }
}

TEST_F(WorldFilesTest, GroundAtKnownPoints) {
    struct Case {
        float x, z, height;
    } cases[] = {
        {-280.0f, -300.0f, 18.0f},  // the farm's flat ground
        {80.0f, -150.0f, 23.0f},    // the town's
        {320.0f, 330.0f, 30.0f},    // the military base's
        {-40.0f, -10.0f, 7.0f},     // the lake's bed
    };
    for (const auto& c : cases)
        EXPECT_NEAR(map->GroundHeight(c.x, c.z), c.height, 0.01f) << c.x << ", " << c.z;
    for (const auto& r : map->roads)
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            auto p = r.from + (r.to - r.from) * t;
            EXPECT_GT(map->GroundHeight(p.x, p.y), WorldMap::kDryLine) << r.name;
            EXPECT_FALSE(map->InWater(p.x, p.y)) << r.name;
        }
}

TEST_F(WorldFilesTest, EveryShippedItemAreaHasSpawnPoints) {
    std::set<std::string> used;
    for (const auto& p : map->spawnPoints) used.insert(Prefix(p));
    EXPECT_EQ(used, prefixes);
}

// The new-game pass lands within 400 to 800 items, and points far from the start give more.
TEST_F(WorldFilesTest, ANewGameHoldsFourToEightHundredItemsMoreFarAway) {
    const auto start = map->FindPlace("Start")->position;
    double total = 0.0, nearSum = 0.0, farSum = 0.0;
    int nearCount = 0, farCount = 0;
    for (const auto& p : map->spawnPoints) {
        double e = ExpectedItems(p);
        total += e;
        bool far = glm::distance(glm::vec2(p.position.x, p.position.z), glm::vec2(start.x, start.z)) > 450.0f;
        (far ? farSum : nearSum) += e;
        (far ? farCount : nearCount) += 1;
    }
    EXPECT_GE(total, 400.0);
    EXPECT_LE(total, 800.0);
    EXPECT_GT(farSum / farCount, nearSum / nearCount);
}

// The campfires of the scene: one in every town and one a short walk from the start, whose
// warmth does not reach the start place itself; none stands in a building or on a road.
TEST_F(WorldFilesTest, CampfiresStandInEveryTownAndNearTheStart) {
    std::vector<const WorldMap::Place*> fires;
    for (const auto& p : map->places)
        if (p.kind == "Campfire") fires.push_back(&p);
    for (const auto& a : map->areas) {
        if (!a.height) continue;
        const bool found = std::any_of(fires.begin(), fires.end(), [&](const WorldMap::Place* f) {
            return f->id == a.name && a.footprint.Contains(f->position.x, f->position.z);
        });
        EXPECT_TRUE(found) << a.name;
    }
    const auto start = map->FindPlace("Start")->position;
    float nearest = std::numeric_limits<float>::max();
    for (const auto* f : fires) {
        nearest = std::min(
            nearest, glm::distance(glm::vec2(f->position.x, f->position.z), glm::vec2(start.x, start.z)));
        EXPECT_FALSE(map->OnRoad(f->position.x, f->position.z)) << f->id;
        EXPECT_NEAR(f->position.y, map->GroundHeight(f->position.x, f->position.z), 0.01f) << f->id;
        for (const auto& b : map->buildings) {
            const WorldMap::Footprint footprint{{b.position.x, b.position.z}, {b.size.x, b.size.z}, b.yaw};
            EXPECT_FALSE(footprint.Contains(f->position.x, f->position.z, 3.0f)) << f->id << " by " << b.area;
        }
    }
    EXPECT_GT(nearest, 10.0f);
    EXPECT_LT(nearest, 40.0f);
}

}  // namespace
