/*
 * Checks the tree grid's index arithmetic and how trees and rocks break under blows. The grid
 * tests call static functions and need no scene. The others put a tree or rock into the gathering
 * scene, hit it by direct calls and count the dropped items with Loose. Stones drop within the
 * last blow's own call, while a felled tree's wood needs simulated time to pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GatheringFixture.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"
#include "world/RockLogic.h"
#include "world/TreeLogic.h"
#include "world/TreeManager.h"

namespace {

struct CellCase {
    float coordinate;
    int index;
};

TEST(TreeGridTest, CellIndexTowardZeroAtTheGridsEdges) {
    const std::vector<CellCase> cases{{-650, 0}, {-500, 0}, {0, 2}, {499, 4}, {500, 5}, {-701, -1}};
    for (const auto& c : cases) EXPECT_EQ(TreeManager::CellIndex(c.coordinate), c.index) << c.coordinate;
}

struct WindowCase {
    float x, z;
    std::vector<int> keys;
};

// The window is the cell and its neighbours, with key = 5 * z + x and z running fastest. For
// (-650, 0) the cell is x = 0, z = 2, so x takes 0 and 1, z takes 1 to 3, and the keys are 5, 10,
// 15, 6, 11, 16. At x = 500 the cell itself is off the grid, yet its neighbour column 4 still
// counts.
TEST(TreeGridTest, WindowKeysDropCellsOffTheGrid) {
    const std::vector<WindowCase> cases{
        {-650, 0, {5, 10, 15, 6, 11, 16}},
        {-500, -500, {0, 5, 1, 6}},
        {0, 0, {6, 11, 16, 7, 12, 17, 8, 13, 18}},
        {499, 499, {18, 23, 19, 24}},
        {500, 0, {9, 14, 19}},
        {900, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreeManager::WindowKeys(TreeManager::CellIndex(c.x), TreeManager::CellIndex(c.z)), c.keys)
            << c.x << ", " << c.z;
}

class FellingTest : public GatheringTest {
protected:
    TreeLogic* PlantTreeCut() {
        auto original = engine::Resources::Load<engine::ObjectTemplate>(content::kTreeCutPath);
        // A fatal ASSERT can't be used in a function that returns a value, so this is an EXPECT.
        EXPECT_NE(original, nullptr);
        auto* go = original->Instantiate({0, 0, 6}, engine::Math::Identity);
        Step();
        return go->GetComponent<TreeLogic>();
    }

    // Leaves out RockLogic, which the caller adds.
    engine::GameObject* Rock() {
        auto* rock = engine::GameObject::Create("Rock");
        rock->tag = "Stone";
        rock->transform()->SetPosition({3, 0.5f, 6});
        rock->AddComponent<engine::BoxCollider>();
        return rock;
    }
};

struct FellCase {
    float woodGather;
    int hitsToFall;
};

// Each blow lifts the trunk by 0.34 x damage / 100; the blow that uses up the strength fells it.
TEST_F(FellingTest, TheTreeFallsAtTheBlowThatUsesUpItsStrength) {
    // The cases fit a strength of 100. Three blows of 30 leave 10 and the fourth overshoots, but
    // blood must still read exactly 0. With 100 the loop below doesn't run and the first blow
    // fells the tree.
    for (const FellCase c : {FellCase{25, 4}, FellCase{30, 4}, FellCase{40, 3}, FellCase{100, 1}}) {
        TreeLogic* tree = PlantTreeCut();
        ASSERT_NE(tree, nullptr);
        const float start = tree->tree_part->transform()->position().y;
        for (int hit = 1; hit < c.hitsToFall; ++hit) tree->Damaged(c.woodGather);
        EXPECT_GT(tree->blood, 0.0f) << c.woodGather;
        EXPECT_NEAR(tree->tree_part->transform()->position().y - start,
                    0.34f * c.woodGather * 0.01f * (c.hitsToFall - 1), 1e-4f);
        // The trunk has no body until it falls; the last blow adds one that physics can move.
        EXPECT_EQ(tree->tree_part->GetComponent<engine::Rigidbody>(), nullptr);
        tree->Damaged(c.woodGather);
        EXPECT_EQ(tree->blood, 0.0f);
        auto* body = tree->tree_part->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << c.woodGather;
        EXPECT_FALSE(body->isKinematic());
        EXPECT_EQ(tree->collider_01->tag, "Untagged");
        EXPECT_EQ(tree->collider_02_01->tag, "Untagged");
        EXPECT_EQ(tree->collider_02_02->tag, "Untagged");
        // Removed at once, because the next case plants its tree on the same spot.
        engine::Object::DestroyImmediate(tree->gameObject());
    }
}

// The wood comes 2 s after the fall; further blows do nothing; the tree is gone after 30 s.
TEST_F(FellingTest, AFelledTreeGivesOneToThreeWoodTwoSecondsLaterAndGoesAfterThirtySeconds) {
    TreeLogic* tree = PlantTreeCut();
    // The reference turns false once the tree is destroyed, when the plain pointer may no longer
    // be used.
    engine::Ref<engine::GameObject> go = tree->gameObject();
    for (int i = 0; i < 4; ++i) tree->Damaged(30);
    const float trunkY = tree->tree_part->transform()->position().y;
    tree->Damaged(30);
    EXPECT_EQ(tree->tree_part->transform()->position().y, trunkY);
    StepSeconds(1.9f, 0.02f);
    EXPECT_EQ(Loose("Wood"), 0);
    // Pushed at its top, the trunk tips away from the player.
    const engine::Vector3 up = tree->tree_part->transform()->up();
    EXPECT_GT(up.z, 0.05f);
    EXPECT_NEAR(up.x, 0.0f, 0.01f);
    StepSeconds(0.2f, 0.02f);
    const int wood = Loose("Wood");
    EXPECT_GE(wood, 1);
    EXPECT_LE(wood, 3);
    EXPECT_TRUE(go);

    // Picked up, each is one unit of wood with the table's values.
    PickUpAll("Wood");
    auto stack = InBag("900301");
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->number(), wood);
    EXPECT_EQ(stack->type(), "Staff");

    // 1.9 + 0.2 + 28 s passes the 30 s mark. The coarser step saves frames, as nothing here needs
    // fine timing.
    StepSeconds(28.0f, 0.1f);
    EXPECT_FALSE(go);
}

TEST_F(FellingTest, ARockBreaksAtOnceIntoOneToThreeStonesAndSometimesAFlint) {
    int flints = 0;
    // Flints drop by chance, so the test needs enough rocks to see some with a flint and some
    // without.
    const int rocks = 30;
    for (int i = 0; i < rocks; ++i) {
        auto* rock = Rock()->AddComponent<RockLogic>();
        // The first blow of 60 leaves the rock standing; the second uses up its strength, and the
        // stones are there before any frame runs. A third blow adds none.
        rock->Damaged(60);
        EXPECT_EQ(Loose("Stone"), 0);
        rock->Damaged(60);
        EXPECT_EQ(rock->blood, 0.0f);
        const int stones = Loose("Stone");
        EXPECT_GE(stones, 1);
        EXPECT_LE(stones, 3);
        flints += Loose("Flint");
        rock->Damaged(60);
        EXPECT_EQ(Loose("Stone"), stones);
        Step();
        EXPECT_EQ(engine::GameObject::Find("Rock"), nullptr);
        // Clearing the floor keeps the next rock's counts from including these items.
        PickUpAll("Stone");
        PickUpAll("Flint");
    }
    EXPECT_GT(flints, 0);
    EXPECT_LT(flints, rocks);
    auto flint = InBag("500606");
    ASSERT_NE(flint, nullptr);
    EXPECT_EQ(flint->type(), "Tool");
    EXPECT_GT(flint->durable(), 0);
}

// Nothing in the game cuts by ray; still, five hits in a row on one tree fell it.
TEST_F(FellingTest, RayCuttingCountsHitsInARowOnOneTree) {
    auto* manager = engine::GameObject::Create("TreeManager")->AddComponent<TreeManager>();
    Step(3);
    auto makeTree = [](float x) {
        auto* tree = engine::GameObject::Create("Tree");
        tree->tag = "Tree";
        tree->transform()->SetPosition({x, 1.6f, 5});
        tree->AddComponent<engine::BoxCollider>();
        return engine::Ref<engine::GameObject>(tree);
    };
    auto a = makeTree(0), b = makeTree(3);
    auto aim = [&](float x) { camera->transform()->LookAt({x, 1.6f, 5}); };
    aim(0);
    // Tree a takes four hits, b one, then a four more. That makes eight on a, but no five in a
    // row, so a still stands until the next hit.
    for (int i = 0; i < 4; ++i) manager->CutTree(10);
    aim(3);
    manager->CutTree(10);
    aim(0);
    for (int i = 0; i < 4; ++i) manager->CutTree(10);
    // A requested removal gets a frame to take effect, so finding the tree afterwards really means
    // that it stands.
    Step();
    EXPECT_TRUE(a);
    manager->CutTree(10);
    Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_GE(Loose("Wood"), 1);
    EXPECT_LE(Loose("Wood"), 2);
}

}  // namespace
