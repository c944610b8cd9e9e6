/*
 * Checks how terrain trees and minerals are felled, dug and grown again through key presses. SetUp
 * lays a known row of instances and lets the manager put triggers on them; Press then aims the
 * camera and taps a key once. Results are read from the terrain data that the test shares with the
 * terrain, from the trigger nodes and from the manager's lists of taken indices. A regrowth runs
 * over several frames while Is_refresh is set, so a test has to step until the flag drops before
 * it counts anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GatheringFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "world/CollectionManager.h"

namespace {

// A 100 x 100 terrain around the origin with three prototypes and ten instances in a row 10 m
// ahead of the camera, 10 m apart; instances 3 and 7 are minerals.
class CollectionTest : public GatheringTest {
protected:
    void SetUp() override {
        GatheringTest::SetUp();
        engine().BeginBuild();
        auto* go = engine::GameObject::Create("Terrain");
        // The terrain's position is its corner, so -50 with a size of 100 centres it on the
        // origin.
        go->transform()->SetPosition({-50, 0, -50});
        data = std::make_shared<engine::TerrainData>();
        data->SetSize({100, 50, 100});
        data->SetTreePrototypes({{"Pine"}, {"Broadleaf"}, {"Mineral"}});
        std::vector<engine::TreeInstance> trees;
        for (int i = 0; i < 10; ++i) {
            engine::TreeInstance t;
            // Instance positions are fractions of the terrain size. Instance 0 at x = -45 becomes
            // (-45 + 50) / 100 = 0.05, and 0.6 in depth is 0.6 * 100 - 50 = 10 m.
            t.position = {(X(i) + 50) / 100.0f, 0.0f, 0.6f};
            t.prototypeIndex = (i == 3 || i == 7) ? 2 : 0;
            trees.push_back(t);
        }
        data->SetTreeInstances(trees);
        go->AddComponent<engine::Terrain>()->terrainData = data;
        go->AddComponent<engine::TerrainCollider>()->SetTerrainData(data);

        auto* managerObj = engine::GameObject::Create("CollectionManager");
        manager = managerObj->AddComponent<CollectionManager>();
        manager->CollectionObjParent = engine::GameObject::Create("CollectionObjParent");
        using engine::ObjectTemplate;
        manager->treeTriggerObj = engine::Resources::Load<ObjectTemplate>(content::kTreeTriggerPath);
        manager->treeTriggerParent = engine::Resources::Load<ObjectTemplate>(content::kTreeTriggerParentPath);
        manager->mineralTriggerObj = engine::Resources::Load<ObjectTemplate>(content::kMineralTriggerPath);
        manager->mineralTriggerParent =
            engine::Resources::Load<ObjectTemplate>(content::kMineralTriggerParentPath);
        manager->m_camera = camera->gameObject();
        engine().EndBuild();
        // The manager needs frames to place its first triggers. The tests below rely on that work
        // being over, hence the check on the flag.
        Step(3);
        ASSERT_FALSE(manager->Is_refresh);
    }

    static float X(int i) { return -45.0f + 10.0f * static_cast<float>(i); }

    // One call is one press: the key is down for a frame and up for the next. Without the second
    // frame, repeated calls would look like a key held down.
    void Press(engine::KeyCode key, int instance) {
        const bool mineral = instance == 3 || instance == 7;
        // Minerals are aimed at lower than trees, 0.6 m against 2 m above the ground.
        camera->transform()->LookAt({X(instance), mineral ? 0.6f : 2.0f, 10.0f});
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
        Step();
    }

    // The instances the terrain still draws, by their place in the row.
    std::vector<int> Standing() const {
        std::vector<int> row;
        // Turns a fraction back into the row index, the inverse of X: 0.15 gives 15 - 50 + 45 =
        // 10, and 10 / 10 = 1. Rounding absorbs the float error that a plain cast would cut down
        // to the index below.
        for (const auto& t : data->treeInstances())
            row.push_back(static_cast<int>(std::lround((t.position.x * 100.0f - 50.0f + 45.0f) / 10.0f)));
        return row;
    }

    // Held by the test, the terrain and its collider together, so trees removed during play are
    // missing here too.
    std::shared_ptr<engine::TerrainData> data;
    CollectionManager* manager = nullptr;
};

// The number ends at a second underscore or at the end of the name. A missing, empty or partly
// numeric part gives -1, which can't be mistaken for instance 0.
TEST(CollectionNamesTest, TheBuiltIndexFollowsTheFirstUnderscore) {
    EXPECT_EQ(CollectionManager::BuiltIndexOf("TreeTrigger(Clone)_12"), 12);
    EXPECT_EQ(CollectionManager::BuiltIndexOf("MineralTrigger(Clone)_0_x"), 0);
    EXPECT_EQ(CollectionManager::BuiltIndexOf("TreeTrigger(Clone)"), -1);
    EXPECT_EQ(CollectionManager::BuiltIndexOf("TreeTrigger(Clone)_"), -1);
    EXPECT_EQ(CollectionManager::BuiltIndexOf("TreeTrigger(Clone)_1a"), -1);
}

// Ten instances less two minerals leave eight trees. The second mineral node is instance 7, since
// the nodes follow the order of the instances.
TEST_F(CollectionTest, TriggersStandAtEveryInstanceUnderTheirNodes) {
    ASSERT_TRUE(manager->obj_treeNodes);
    ASSERT_TRUE(manager->obj_mineralNodes);
    EXPECT_EQ(manager->obj_treeNodes->transform()->childCount(), 8);
    EXPECT_EQ(manager->obj_mineralNodes->transform()->childCount(), 2);
    auto* mineral = manager->obj_mineralNodes->transform()->GetChild(1);
    EXPECT_EQ(mineral->gameObject()->name, "MineralTrigger(Clone)_7");
    EXPECT_NEAR(glm::distance(mineral->position(), engine::Vector3(X(7), 0, 10)), 0.0f, 1e-3f);
    EXPECT_EQ(manager->obj_treeNodes->transform()->parent(), manager->CollectionObjParent->transform());
}

// After the presses on 1, 1 and 2, tree 1 has two hits and tree 2 has one, so nothing falls. The
// next press on tree 1 is its third: the hit on tree 2 neither added to its count nor cleared it.
TEST_F(CollectionTest, ThreeEPressesOnOneTreeFellItAndHitsOnAnotherDoNotAdd) {
    Press(engine::KeyCode::E, 1);
    Press(engine::KeyCode::E, 1);
    Press(engine::KeyCode::E, 2);
    EXPECT_EQ(data->treeInstanceCount(), 10);
    EXPECT_EQ(Loose("Stick"), 0);

    Press(engine::KeyCode::E, 1);
    EXPECT_EQ(Standing(), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_GE(Loose("Stick"), 1);
    EXPECT_LE(Loose("Stick"), 2);
    // The list records the built index, which stays the same when the terrain's own list closes
    // up.
    EXPECT_EQ(manager->cutTreeIndexlist, std::vector<int>{1});
    // The count stays; the trigger is gone, so the tree cannot be hit again.
    EXPECT_EQ(manager->hitsDic[1].hits, 2);
    EXPECT_EQ(manager->obj_treeNodes->transform()->childCount(), 7);
    Press(engine::KeyCode::E, 1);
    Press(engine::KeyCode::E, 1);
    Press(engine::KeyCode::E, 1);
    EXPECT_EQ(data->treeInstanceCount(), 9);
}

// Every instance taken before moves the later ones to the front: built index 6, after 2 and 5
// (a tree and a mineral's neighbour) went, sits at position 4.
TEST_F(CollectionTest, TakenInstancesAreFoundAtTheirPresentPosition) {
    for (int i = 0; i < 3; ++i) Press(engine::KeyCode::E, 2);
    // A mineral takes five D presses where a tree takes three E presses.
    for (int i = 0; i < 5; ++i) Press(engine::KeyCode::D, 7);
    for (int i = 0; i < 3; ++i) Press(engine::KeyCode::E, 5);
    for (int i = 0; i < 3; ++i) Press(engine::KeyCode::E, 6);
    EXPECT_EQ(Standing(), (std::vector<int>{0, 1, 3, 4, 8, 9}));
    EXPECT_EQ(manager->digMineralIndexlist, std::vector<int>{7});
    EXPECT_GE(Loose("Wood"), 1);
    EXPECT_LE(Loose("Wood"), 3);
    // Four presses leave mineral 3 in place and the count at six; the fifth takes it.
    for (int i = 0; i < 4; ++i) Press(engine::KeyCode::D, 3);
    EXPECT_EQ(data->treeInstanceCount(), 6);
    Press(engine::KeyCode::D, 3);
    EXPECT_EQ(Standing(), (std::vector<int>{0, 1, 4, 8, 9}));
}

TEST_F(CollectionTest, ARegrowthAlwaysEndsWithAThousandTreesSpreadOverThePrototypes) {
    // Half the terrain is refused ground.
    auto* town = engine::GameObject::Create("Town");
    town->layer = engine::LayerMask::NameToLayer("AvoidObstacle");
    town->transform()->SetPosition({-25, 0.05f, 0});
    auto* box = town->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // The box spans x from -50 to 0, the left half of the terrain. New trees must therefore have a
    // fraction of at least 0.5.
    box->SetSize({50, 0.1f, 200});
    engine::Input::SetKey(engine::KeyCode::O, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::O, false);
    Step();
    EXPECT_TRUE(manager->Is_refresh);
    // The limit of 400 frames turns a regrowth that never finishes into a failed check instead of
    // an endless loop.
    for (int frames = 0; frames < 400 && manager->Is_refresh; ++frames) Step();
    ASSERT_FALSE(manager->Is_refresh);
    ASSERT_EQ(data->treeInstanceCount(), 1000);
    int perPrototype[3] = {};
    for (const auto& t : data->treeInstances()) {
        EXPECT_GE(t.position.x, 0.5f);
        EXPECT_GE(t.heightScale, 0.8f);
        EXPECT_LE(t.heightScale, 1.2f);
        EXPECT_EQ(t.widthScale, t.heightScale);
        ++perPrototype[t.prototypeIndex];
    }
    // An even draw gives 1000 / 3, about 333, with a standard deviation near 15, so 60 leaves room
    // for about four deviations.
    for (int n : perPrototype) EXPECT_NEAR(n, 333, 60);
    EXPECT_EQ(manager->obj_treeNodes->transform()->childCount() +
                  manager->obj_mineralNodes->transform()->childCount(),
              1000);
    // Prototype 2 is the mineral, so its share of the new instances must match the mineral
    // triggers.
    EXPECT_EQ(manager->obj_mineralNodes->transform()->childCount(), perPrototype[2]);
}

// With no ground under any spot every downward ray meets nothing: each frame still ends, and the
// regrowth waits until there is ground.
TEST_F(CollectionTest, ATerrainWithNoFreeSpotDoesNotHangAFrame) {
    // Both the floor and the terrain's collider have to go, or the rays would still hit one of
    // them.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Ground"));
    auto* terrain = engine::GameObject::Find("Terrain");
    engine::Object::DestroyImmediate(terrain->GetComponent<engine::TerrainCollider>());
    manager->Terrain_Refresh();
    Step(20);
    EXPECT_TRUE(manager->Is_refresh);
    // Key O is ignored while it runs.
    engine::Input::SetKey(engine::KeyCode::O, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::O, false);
    // The collider comes back while the same regrowth is still waiting. It then finishes by itself
    // with exactly 1000 trees, without a second start.
    terrain->AddComponent<engine::TerrainCollider>()->SetTerrainData(data);
    for (int frames = 0; frames < 400 && manager->Is_refresh; ++frames) Step();
    EXPECT_FALSE(manager->Is_refresh);
    EXPECT_EQ(data->treeInstanceCount(), 1000);
}

}  // namespace
