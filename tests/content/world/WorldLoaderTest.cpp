// The loader's errors: each small bad file is reported with its file and line, and the bad row is
// left out while the rest loads.

#include <gtest/gtest.h>

#include "content/map/WorldMapLoader.h"

namespace {

using content::WorldMapLoader;

// Builds a square binary PGM whose samples all hold `value`. With a maximum of 65535 each sample
// takes two bytes, high byte first as the format demands.
std::string Pgm(int n, uint16_t value) {
    std::string s = "P5\n" + std::to_string(n) + " " + std::to_string(n) + "\n65535\n";
    for (int i = 0; i < n * n; ++i) {
        s += static_cast<char>(value >> 8);
        s += static_cast<char>(value & 0xff);
    }
    return s;
}

// A flat world at 20 m: a town at the origin on a road, a pond in the north-east.
WorldMapLoader::Sources SmallWorld() {
    // The rows are written in a fixed order because the cases below name line numbers. Y is left
    // blank where the loader is to take the height from the ground.
    std::string places =
        "Kind\tId\tX\tY\tZ\tSizeX\tSizeZ\tYaw\nStart\tPlayer\t5\t\t5\t\t\t0\nRadiation\tFog\t0\t40\t0\t700\t7"
        "00\t0\n";
    for (const char* id : {"1001", "1002", "1003"})
        places += std::string("Npc\t") + id + "\t10\t\t10\t\t\t0\n";
    for (int n = 1; n <= 10; ++n) places += "Letter\t" + std::to_string(n) + "\t-10\t\t-10\t\t\t\n";
    places += "Campfire\tTown\t-20\t\t20\t\t\t0\n";
    return {
        {"Heightmap.pgm", Pgm(2, 13107)},
        {"Splatmap.ppm", std::string("P6\n1 1\n255\n") + '\xff' + '\0' + '\0'},
        {"Areas.tsv",
         "Name\tX\tZ\tSizeX\tSizeZ\tHeight\nCountryside\t0\t0\t1000\t1000\t\nTown\t0\t0\t100\t100\t20\n"},
        {"Roads.tsv", "Name\tX1\tZ1\tX2\tZ2\tWidth\nMain\t-400\t0\t400\t0\t8\n"},
        {"Water.tsv", "Name\tX\tZ\tSizeX\tSizeZ\tYaw\tBottom\tSurface\nPond\t300\t300\t40\t40\t0\t5\t12\n"},
        {"Buildings.tsv",
         "Area\tKind\tX\tZ\tSizeX\tSizeZ\tHeight\tYaw\tLadder\nTown\tHouse\t20\t20\t10\t8\t4\t0\t1\n"},
        {"SpawnPoints.tsv",
         "Area\tType\tItemArea\tX\tY\tZ\tSizeX\tSizeZ\tTypeProbability\tAreaProbability\tNumberMin\tNumberMax"
         "\n"
         "Town\tdrug\t01\t5\t\t5\t2\t2\t1\t1\t1\t3\n"},
        {"TerrainTrees.tsv", "X\tZ\tPrototype\tScale\tRotation\n0\t-100\t2\t1\t0\n"},
        {"Nodes.tsv", "Kind\tX\tZ\tScale\tYaw\nTree\t0\t100\t1\t0\n"},
        {"Places.tsv", places},
        {"SpawnBoxes.tsv",
         "Name\tX\tZ\tSizeX\tSizeZ\tMaxObject\tMustBrush\tIsEvent\tCreatures\n"
         "Box\t50\t50\t10\t10\t10\t0\t0\tZombieMan (JC) ;DogOne;\n"},
    };
}

// A prefix is the two-digit code of the kind followed by the item area: drug area 01 is 1001 and
// car area 01 is 6001. The car prefix is needed so that the car case below is about the road and
// not about an unknown item.
const std::set<std::string> kPrefixes = {"1001", "6001"};

TEST(WorldLoaderTest, TheSmallWorldLoads) {
    std::vector<std::string> errors;
    auto map = WorldMapLoader::Parse(SmallWorld(), kPrefixes, errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    ASSERT_EQ(map->spawnPoints.size(), 1u);
    EXPECT_FLOAT_EQ(map->spawnPoints[0].position.y, 21.0f);  // an empty Y is a metre over the ground
    // The building row has no Y column; its base comes from the ground at (20, 20).
    EXPECT_FLOAT_EQ(map->buildings.at(0).position.y, 20.0f);
    EXPECT_EQ(map->terrain->treeInstances().at(0).prototypeIndex, 2);
    const auto* campfire = map->FindPlace("Campfire", "Town");
    ASSERT_NE(campfire, nullptr);
    EXPECT_FLOAT_EQ(campfire->position.y, 20.0f);
    // A blank at a creature's name end belongs to the name.
    EXPECT_EQ(map->spawnBoxes.at(0).creatures, (std::vector<std::string>{"ZombieMan (JC) ", "DogOne"}));
}

// Each case spoils one thing in the small world and names the message it must cause. The
// coordinates follow from that world: Town spans -50 to 50, so X 80 is outside it; the pond covers
// 280 to 320 on both axes, so (300, 300) is over water; the road runs along Z 0 with a width of 8,
// so a car at (100, 100) is off it; and Y 10 is under the ground at 20.
TEST(WorldLoaderTest, BadRowsAreReportedWithFileAndLine) {
    struct Case {
        const char* file;
        std::string row;  // appended as line 3 (or the whole file when `whole`)
        // Looked for as a part of a message, so a case may leave out the file and line.
        std::string expected;
        // Set where the fault is in the header or the picture itself, or where good rows have to
        // be gone, as with the missing Start place.
        bool whole = false;
    } cases[] = {
        {"SpawnPoints.tsv", "Town\tdrugs\t01\t5\t\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: unknown kind \"drugs\""},
        {"SpawnPoints.tsv", "Village\tdrug\t01\t5\t\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: unknown area \"Village\""},
        {"SpawnPoints.tsv", "Town\tdrug\t02\t5\t\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: no item ids start with 1002"},
        {"SpawnPoints.tsv", "Town\tdrug\t11\t5\t\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: drug has no item area 11"},
        {"SpawnPoints.tsv", "Countryside\tdrug\t01\t600\t\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: (600, 5) lies outside the terrain"},
        {"SpawnPoints.tsv", "Town\tdrug\t01\t80\t\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: the point lies outside its area \"Town\""},
        {"SpawnPoints.tsv", "Countryside\tdrug\t01\t300\t\t300\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: the point lies over water"},
        {"SpawnPoints.tsv", "Countryside\tcar\t01\t100\t\t100\t2\t2\t1\t1\t1\t1",
         "SpawnPoints.tsv:3: cars stand on roads only"},
        {"SpawnPoints.tsv", "Town\tdrug\t01\t5\t10\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: Y 10 lies below the ground"},
        {"SpawnPoints.tsv", "Town\tdrug\t01\t5\t\t5\t2\t2\t1.5\t1\t1\t3",
         "SpawnPoints.tsv:3: chances lie from 0 to 1"},
        {"SpawnPoints.tsv", "Town\tdrug\t01\t5\t\t5\t2\t2\t1\t1\t3\t1",
         "SpawnPoints.tsv:3: counts need 0 <= NumberMin <= NumberMax"},
        {"SpawnPoints.tsv", "Town\tdrug\t01\tfive\t\t5\t2\t2\t1\t1\t1\t3",
         "SpawnPoints.tsv:3: X \"five\" is not a number"},
        {"Buildings.tsv", "Town\tTent\t20\t20\t10\t8\t4\t0\t0", "Buildings.tsv:3: unknown kind \"Tent\""},
        {"Buildings.tsv", "Town\tHouse\t20\t20\t10\t8\t4\t0\t2",
         "Buildings.tsv:3: Ladder \"2\" is not 0 or 1"},
        {"Nodes.tsv", "Bush\t0\t100\t1\t0", "Nodes.tsv:3: unknown kind \"Bush\""},
        {"TerrainTrees.tsv", "0\t-100\t3\t1\t0", "TerrainTrees.tsv:3: Prototype 3 is not one of 0 to 2"},
        {"Water.tsv", "Deep\t300\t-300\t40\t40\t0\t12\t12", "Water.tsv:3: Bottom must lie below Surface"},
        {"Places.tsv", "Npc\t1004\t10\t\t10\t\t\t0", "no NPC 1004"},
        {"Places.tsv", "Start\tPlayer\t300\t\t300\t\t\t0", "a second Start place"},
        {"Places.tsv", "Campfire\tVillage\t5\t\t5\t\t\t0", "Places.tsv:18: unknown area \"Village\""},
        {"Places.tsv", "Campfire\tTown\t80\t\t5\t\t\t0", "the campfire lies outside its area \"Town\""},
        {"Places.tsv", "Campfire\tCountryside\t300\t\t300\t\t\t0",
         "Places.tsv:18: the place lies over water"},
        {"Places.tsv", "Kind\tId\tX\tY\tZ\tSizeX\tSizeZ\tYaw\n", "Places.tsv:1: no Start place", true},
        {"SpawnBoxes.tsv", "Name\tX\tZ\tSizeX\n", "SpawnBoxes.tsv:1: no column \"SizeZ\"", true},
        {"SpawnBoxes.tsv", "Far\t60\t60\t10\t10\t10\t0\t0\tDogOne;Wolf;",
         "SpawnBoxes.tsv:3: no creature \"Wolf\""},
        {"SpawnBoxes.tsv", "Far\t60\t60\t10\t10\t10\t0\t0\tDogOne", "close every name with \";\""},
        {"Heightmap.pgm", "P2\n2 2\n65535\n1 2 3 4\n",
         "Heightmap.pgm:1: not a square 16-bit binary PGM picture", true},
        {"Heightmap.pgm", "P5\n4 4\n65535\n", "Heightmap.pgm:1: the picture holds fewer samples than 4 x 4",
         true},
        {"Splatmap.ppm", "P6\n2 2\n255\n", "Splatmap.ppm:1: the picture holds fewer pixels than 2 x 2", true},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one case's bad row out of the next.
        auto files = SmallWorld();
        if (c.whole)
            files[c.file] = c.row;
        else
            files[c.file] += c.row + "\n";
        std::vector<std::string> errors;
        auto map = WorldMapLoader::Parse(files, kPrefixes, errors);
        // An assert, so a case without any error ends the whole test here and the later cases do
        // not run.
        ASSERT_FALSE(errors.empty()) << c.expected;
        bool found = false;
        // One bad row may cause further messages; it is enough that one of them holds the expected
        // text.
        for (const auto& e : errors) found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "wanted " << c.expected << ", got " << ::testing::PrintToString(errors);
        // The good rows stay.
        if (std::string(c.file) == "SpawnPoints.tsv") {
            // The small world has one good spawn point, so a count of 1 shows both that the bad
            // row was left out and that the good one was kept.
            EXPECT_EQ(map->spawnPoints.size(), 1u) << c.expected;
        }
        // Holds for the broken heightmaps too: Parse must still return a map with a terrain that
        // has more than one sample per side.
        EXPECT_GT(map->terrain->heightmapResolution(), 1);
    }
}

}  // namespace
