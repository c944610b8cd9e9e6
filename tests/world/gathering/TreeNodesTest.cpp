#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "world/TreeManager.h"
#include "world/UIRefreshDirector.h"

namespace {

// A node of `areas` sub-areas, each holding one tree.
std::shared_ptr<engine::ObjectTemplate> Node(const char* name, int areas) {
    // The count is captured by value because the builder runs after this function has returned,
    // when a node is made from the template.
    return std::make_shared<engine::ObjectTemplate>(name, [areas](engine::GameObject& root) {
        for (int key = 0; key < areas; ++key) {
            // Numbers start at 0, so a node of 8 ends at SubArea_7.
            auto* area = engine::GameObject::Create(fmt::format("SubArea_{}", key));
            area->transform()->SetParent(root.transform(), false);
            auto* tree = engine::GameObject::Create("Tree");
            tree->tag = "Tree";
            tree->transform()->SetParent(area->transform(), false);
        }
    });
}

class TreeNodesTest : public testsupport::EngineTest {
protected:
    void Build(int rockAreas = 25) {
        // Both prefabs are set before the build ends, so the manager has them by the first step.
        engine().BeginBuild();
        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        player->transform()->SetPosition({-650, 0, 0});
        refresh = engine::GameObject::Create("UIRefreshDirector")->AddComponent<UIRefreshDirector>();
        manager = engine::GameObject::Create("TreeManager")->AddComponent<TreeManager>();
        manager->treeNodePrefab = Node("TreeNode", 25);
        manager->mineralNodePrefab = Node("MineralNode", rockAreas);
        engine().EndBuild();
    }

    static std::set<int> Active(const TreeManager::SubAreas& areas) {
        // A set makes the comparison independent of the order in which the manager stores its
        // areas.
        std::set<int> keys;
        for (const auto& [key, area] : areas)
            if (area && area->gameObject()->activeSelf()) keys.insert(key);
        return keys;
    }

    engine::GameObject* player = nullptr;
    UIRefreshDirector* refresh = nullptr;
    TreeManager* manager = nullptr;
};

TEST_F(TreeNodesTest, TheFirstRebuildActivatesTheWindowAndTheWindowFollowsThePlayer) {
    Build();
    Step();
    EXPECT_TRUE(manager->is_refresh);
    Step(2);
    EXPECT_FALSE(manager->is_refresh);
    EXPECT_TRUE(refresh->isRefreshFinish_terrain);
    ASSERT_TRUE(manager->treeNode);
    EXPECT_EQ(manager->treeNode->transform()->position(), engine::Vector3(-500, 0, -500));
    EXPECT_EQ(manager->treeNode->transform()->parent(), manager->transform());
    // In rows of five, these are columns 0 and 1 of rows 1 to 3: the player stands at the edge, so
    // there is no column on his far side.
    const std::set<int> window{5, 10, 15, 6, 11, 16};
    EXPECT_EQ(Active(manager->mTreeSubAreaDics), window);
    EXPECT_EQ(Active(manager->mMineSubAreaDics), window);

    player->transform()->SetPosition({450, 0, 450});
    // The old window must survive 1.9 s; the next 0.2 s carry the time past the two-second check.
    // In the corner only four cells remain: 18, 19, 23 and 24.
    StepSeconds(1.9f, 0.02f);
    EXPECT_EQ(Active(manager->mTreeSubAreaDics), window);
    StepSeconds(0.2f, 0.02f);
    EXPECT_EQ(Active(manager->mTreeSubAreaDics), (std::set<int>{18, 23, 19, 24}));

    // More than one cell off the grid: nothing near enough.
    player->transform()->SetPosition({1200, 0, 0});
    StepSeconds(2.1f, 0.02f);
    EXPECT_TRUE(Active(manager->mTreeSubAreaDics).empty());
    EXPECT_TRUE(Active(manager->mMineSubAreaDics).empty());
}

// Felled trees come back with the rebuild; the sub-areas wait for the next check.
TEST_F(TreeNodesTest, ARefreshBringsFelledTreesBackAndTheWindowAtTheNextCheck) {
    Build();
    Step(3);
    engine::Object::Destroy(manager->mTreeSubAreaDics[10]->GetChild(0)->gameObject());
    Step();
    EXPECT_EQ(manager->mTreeSubAreaDics[10]->childCount(), 0);

    // Lowered by hand, so that finding it true later proves this rebuild raised it.
    refresh->isRefreshFinish_terrain = false;
    manager->Terrain_Refresh();
    manager->Terrain_Refresh();
    Step(2);
    EXPECT_FALSE(manager->is_refresh);
    EXPECT_TRUE(refresh->isRefreshFinish_terrain);
    // One tree node and one mineral node: calling the refresh twice must not leave a second pair.
    EXPECT_EQ(manager->transform()->childCount(), 2);
    EXPECT_TRUE(Active(manager->mTreeSubAreaDics).empty());
    EXPECT_EQ(manager->mTreeSubAreaDics[10]->childCount(), 1);
    StepSeconds(2.1f, 0.02f);
    EXPECT_EQ(Active(manager->mTreeSubAreaDics), (std::set<int>{5, 10, 15, 6, 11, 16}));
}

TEST_F(TreeNodesTest, KeysWithoutASubAreaAreSkipped) {
    // Eight mineral sub-areas have the keys 0 to 7, so of the window's six keys only 5 and 6 exist
    // there, while the tree node still shows all six.
    Build(8);
    Step(3);
    EXPECT_EQ(Active(manager->mTreeSubAreaDics), (std::set<int>{5, 10, 15, 6, 11, 16}));
    EXPECT_EQ(Active(manager->mMineSubAreaDics), (std::set<int>{5, 6}));
}

}  // namespace
