/*
 * Follows a navigation mesh from scene geometry through baking and saving to loading, and checks
 * what gets into it at each stage. Geometry is gathered from the scene, baked into data, turned
 * into bytes and parsed back. The loaded mesh is shared state that SamplePosition and the agents
 * consult. The tests also cover failures: damaged or absent files and a scene with nothing to bake
 * must leave agents off the mesh without breaking the frame.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/engine/navigation/NavFixture.h"

using namespace engine;

namespace {

TEST_F(NavTest, OnlyBakeSourcesAndTheirChildrenMakeTheMesh) {
    Ground();
    auto* loose = GameObject::Create("Crate");  // not marked: walked through as if absent
    loose->transform()->SetPosition({-8, 1, 0});
    loose->AddComponent<BoxCollider>()->SetSize({4, 2, 4});
    auto* creature = GameObject::Create("Zombie");  // creatures never end in the bake
    creature->transform()->SetPosition({0, 1, 0});
    creature->AddComponent<CapsuleCollider>();
    auto* house = Block("House", {8, 0, 0}, {4, 0.1f, 4});
    auto* roof = GameObject::Create("Roof");  // under a source: part of it
    roof->transform()->SetParent(house->transform(), false);
    // Set after parenting and given as a world position, so the slab hangs 3 above the ground and
    // its top is at 3.1.
    roof->transform()->SetPosition({8, 3, 0});
    roof->AddComponent<BoxCollider>()->SetSize({4, 0.2f, 4});
    auto* trigger = Block("Water", {0, 0, 8}, {4, 2, 4})->GetComponent<BoxCollider>();
    // Turned into a trigger before the bake, so it should not block the ground beneath it although
    // Block made it like the other obstacles.
    trigger->SetIsTrigger(true);
    Bake();

    NavMeshHit hit;
    // The crate's top would be at height 2. No mesh there, and mesh on the ground below it, shows
    // that the crate was left out completely.
    EXPECT_FALSE(NavMesh::SamplePosition({-8, 2, 0}, hit, 0.5f, 0.3f));
    EXPECT_TRUE(NavMesh::SamplePosition({-8, 0, 0}, hit, 0.5f, 0.3f));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, 0.3f));
    EXPECT_TRUE(NavMesh::SamplePosition({8, 3.1f, 0}, hit, 0.5f, 0.3f));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.5f, 0.3f));
}

TEST_F(NavTest, TerrainHeightfieldBakesToItsSurface) {
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(33);
    data->SetSize({64, 20, 64});
    std::vector<float> heights(33 * 33);
    // Heights are fractions of the 20 m set above. The last column is 32 / 32 * 0.25 = 0.25, which
    // is 5 m.
    for (int z = 0; z < 33; ++z)
        for (int x = 0; x < 33; ++x) heights[z * 33 + x] = x / 32.0f * 0.25f;  // 5 m over 64 m
    data->SetHeights(0, 0, 33, 33, heights);
    auto* go = GameObject::Create("Terrain");
    // Puts the middle of the 64 m terrain at the origin, which is why the sums below add 32 to x.
    go->transform()->SetPosition({-32, 0, -32});
    go->AddComponent<Terrain>()->terrainData = data;
    go->AddComponent<TerrainCollider>()->SetTerrainData(data);
    go->AddComponent<NavMeshSource>();
    Bake();

    // The terrain must arrive as a heightfield of its own.
    EXPECT_EQ(NavMeshGeometry::FromScene().heightfields().size(), 1u);
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        NavMeshHit hit;
        // For x = -20 this is 12 / 64 * 5, about 0.94; the middle gives 2.5 and x = 20 about 4.06.
        const float ground = (x + 32) / 64 * 5;
        ASSERT_TRUE(NavMesh::SamplePosition({x, ground, 3}, hit, 0.5f, 0.5f)) << x;
        EXPECT_NEAR(hit.position.y, ground, 0.2f);
    }
    auto* a = Agent({-20, 1, 0});
    ASSERT_TRUE(a->SetDestination({20, 4, 0}));
    EXPECT_TRUE(WalkUntilArrived(a, 20));
    // The goal was given at height 4, but the agent must stand on the surface at about 4.06.
    EXPECT_NEAR(Pos(a).y, (20.0f + 32) / 64 * 5, 0.2f);
}

TEST_F(NavTest, ABakedFileRoundTripsAndDamageIsRefused) {
    Ground();
    Block("Wall", {0, 0, 0}, {2, 3, 10});
    auto baked = NavMeshBuilder::Bake(NavMeshGeometry::FromScene(), {});
    ASSERT_TRUE(baked);
    // The hash kept in the baked data matches one taken afresh from the unchanged scene, so the
    // two can be compared later.
    EXPECT_EQ(baked->sourceHash, NavMeshBuilder::SourceHash(NavMeshGeometry::FromScene()));
    const std::string bytes = baked->Serialize();
    auto parsed = NavMeshData::Parse(bytes);
    ASSERT_TRUE(parsed);
    // Comparing bytes covers the whole content, so a field lost in parsing would show up here.
    EXPECT_EQ(parsed->Serialize(), bytes);

    std::string flipped = bytes;
    // Changes a single bit in the middle and leaves the length as it was, so a check of size alone
    // would not notice it.
    flipped[bytes.size() / 2] ^= 0x10;
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c : {Case{"flipped", flipped}, Case{"cut short", bytes.substr(0, bytes.size() - 9)},
                          Case{"empty", ""}, Case{"foreign", std::string(64, 'x')}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(NavMeshData::Parse(c.bytes));
        const std::string path = (tempDir() / "bad.navmesh").string();
        ASSERT_TRUE(Files::WriteAllAtomic(path, c.bytes));
        // Emptied on each pass, so the message found below comes from this case and not from the
        // one before.
        Log::Clear();
        EXPECT_FALSE(NavMesh::LoadFile(path));
        EXPECT_TRUE(Log::Contains("damaged"));
        // A refused file must leave no mesh behind, not even part of one.
        EXPECT_FALSE(NavMesh::isLoaded());
    }
}

TEST_F(NavTest, TheSceneLoadsItsMeshAndAMissingOneLeavesCreaturesOffIt) {
    Ground();
    auto baked = NavMeshBuilder::Bake(NavMeshGeometry::FromScene(), {});
    ASSERT_TRUE(baked);
    // The surface's dataPath is relative to this folder, so it has to be set before the surface is
    // activated.
    Application::SetStreamingAssetsPath(tempDir().string());
    ASSERT_TRUE(Files::WriteAllAtomic((tempDir() / "NavMesh/Test.navmesh").string(), baked->Serialize()));

    auto* zombie = Agent({3, 0, 3});  // comes on before the mesh: placed once it is loaded
    EXPECT_FALSE(zombie->isOnNavMesh());
    auto* go = GameObject::Create("NavMesh");
    // Keeps the surface from coming alive while it is added, so dataPath is set by the time
    // activation loads the file.
    go->SetActive(false);
    go->AddComponent<NavMeshSurface>()->dataPath = "NavMesh/Test.navmesh";
    go->SetActive(true);
    EXPECT_TRUE(NavMesh::isLoaded());
    // The agent was placed before there was a mesh. Loading puts it on without its being switched
    // off and on or warped.
    EXPECT_TRUE(zombie->isOnNavMesh());
    Object::DestroyImmediate(go);  // leaving the scene unloads it
    EXPECT_FALSE(NavMesh::isLoaded());
    EXPECT_FALSE(zombie->isOnNavMesh());

    Log::Clear();
    auto* missing = GameObject::Create("NavMesh");
    missing->SetActive(false);
    missing->AddComponent<NavMeshSurface>()->dataPath = "NavMesh/Gone.navmesh";
    missing->SetActive(true);
    EXPECT_TRUE(Log::Contains("missing"));
    EXPECT_FALSE(zombie->isOnNavMesh());
    // With no mesh loaded the destination is refused, not stored for later.
    EXPECT_FALSE(zombie->SetDestination({0, 0, 0}));
    Frames(5);  // the crowd step has nothing to do and nothing breaks
}

TEST_F(NavTest, NothingToBakeIsAnEmptyMesh) {
    auto* player = GameObject::Create("Player");
    // Has a controller but no NavMeshSource, so the scene offers the bake nothing to use.
    player->AddComponent<CharacterController>();
    auto baked = NavMeshBuilder::Bake(NavMeshGeometry::FromScene(), {});
    // An empty result still counts as a successful bake and can be loaded. It has no tiles, so an
    // agent finds nothing to stand on.
    ASSERT_TRUE(baked);
    EXPECT_TRUE(baked->tiles.empty());
    ASSERT_TRUE(NavMesh::Load(*baked));
    EXPECT_FALSE(Agent({0, 0, 0})->isOnNavMesh());
}

}  // namespace
