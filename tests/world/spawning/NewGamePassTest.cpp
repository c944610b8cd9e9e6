/*
 * Starts a new game over spawn points that each test lays out and counts what appears around them.
 * The points have to be in the list before Play, which starts the pass; StepUntilReady then runs
 * frames until the world is built. Tests that look at the pace of the pass step it by hand
 * instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/world/spawning/SpawnFixture.h"

namespace {

using NewGamePassTest = SpawnTest;

// The bounds leave room for luck. A chance of 0 wins about one roll in a hundred, so about 2 of
// 200 with 8 allowed; 0.5 wins about 100, and 80 to 125 is accepted.
struct ChanceCase {
    float chance;
    int fewest, most;  // successes of 200 points
};

class ChanceRuleTest : public SpawnTest, public ::testing::WithParamInterface<ChanceCase> {};

// r is drawn as a whole percent: a chance of 0 still wins on a roll of 0, 0.5 wins on 0 to 50.
TEST_P(ChanceRuleTest, APointSucceedsWhenItsChanceIsAtLeastTheRoll) {
    const auto c = GetParam();
    for (int i = 0; i < 200; ++i) {
        Point p;
        // Lays out 20 columns and 10 rows, 15 apart. Point 45 has column 5 and row 2, so it stands
        // at x = -75, z = -30.
        p.position = {-150.0f + 15.0f * static_cast<float>(i % 20), 0.0f,
                      -60.0f + 15.0f * static_cast<float>(i / 20)};
        p.typeProbability = c.chance;
        points.push_back(p);
    }
    Play();
    StepUntilReady();
    const int made = static_cast<int>(Registered());
    EXPECT_GE(made, c.fewest);
    EXPECT_LE(made, c.most);
}

INSTANTIATE_TEST_SUITE_P(Chances, ChanceRuleTest,
                         ::testing::Values(ChanceCase{0.0f, 0, 8}, ChanceCase{0.5f, 80, 125},
                                           ChanceCase{1.0f, 200, 200}));

TEST_F(NewGamePassTest, MakesFromTheLowerBoundUpToBelowTheUpperAndDropsItemsOnTheGround) {
    for (int i = 0; i < 20; ++i) {
        Point p;
        p.type = ItemType::food;
        // The points stand 10 apart and the count below looks within 1, so no item is counted for
        // two points.
        p.position = {-100.0f + 10.0f * static_cast<float>(i), 3.0f, 0.0f};
        p.numberMin = 2;
        p.numberMax = 5;
        points.push_back(p);
    }
    Play();
    StepUntilReady();
    std::set<int> counts;
    for (const auto& p : points) {
        const int n = ItemsNear(p.position, 1.0f);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 4);
        counts.insert(n);
    }
    // Bounds of 2 and 5 allow 2, 3 or 4 items. With an even draw over 20 points, one of the three
    // is missing in fewer than one run in a thousand.
    EXPECT_EQ(counts.size(), 3u);
    for (const auto& item : MySceneManager::SceneItemList_Food) {
        EXPECT_EQ(item->sceneItem->Type, SceneItemType::food);
        EXPECT_EQ(item->InitType, SceneItemControl::InitType_World);
        EXPECT_EQ(item->transform()->parent(), init->newItemParent_other.get());
    }
}

TEST_F(NewGamePassTest, WaitsOneFrameAfterEveryTenthItem) {
    Point p;
    // Equal bounds give exactly that number, although the upper bound is otherwise left out.
    p.numberMin = p.numberMax = 25;
    points.push_back(p);
    Play();
    // The first ten are made within Play itself, and two more frames bring 20 and 25. The world
    // reports ready one frame after the last item.
    EXPECT_EQ(Registered(), 10u);
    Step();
    EXPECT_EQ(Registered(), 20u);
    EXPECT_FALSE(init->IsWorldReady());
    Step();
    EXPECT_EQ(Registered(), 25u);
    Step();
    EXPECT_TRUE(init->IsWorldReady());
}

TEST_F(NewGamePassTest, ACarStandsAboveTheGroundWithASpecialIdOfItsOwnAndIsNotRegistered) {
    Point p;
    p.type = ItemType::car;
    p.area = 2;  // area_05
    p.numberMin = p.numberMax = 3;
    p.position = {0.0f, 1.0f, 0.0f};
    p.box = {40.0f, 40.0f};
    points.push_back(p);
    Play();
    EXPECT_EQ(Registered(), 0u);
    const auto cars = Cars();
    ASSERT_EQ(cars.size(), 3u);
    std::set<std::string> ids;
    for (auto* car : cars) {
        // The division drops the last two digits of the id and leaves the kind and area, so 600501
        // gives 6005.
        EXPECT_EQ(car->sceneItem->Id / 100, 6005);
        EXPECT_EQ(car->transform()->parent(), init->newItemParent_car.get());
        const std::string special = car->sceneItem->GetProperty()->specialID;
        // The item's data and the car's save data must hold the same special id, and the save
        // director must know it as taken.
        EXPECT_EQ(special, car->GetComponent<CarSaveDataControl>()->m_specialData->specialid());
        EXPECT_TRUE(GameSaveDirector::IsSpecialIDInUse(special));
        ids.insert(special);
        // 2 above the ground point, which lies 0.1 over the floor.
        EXPECT_NEAR(car->transform()->position().y, 2.1f, 0.05f);
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(NewGamePassTest, APointWhoseKindAndAreaHaveNoIdsMakesNothingAndSaysSoOnce) {
    Point none;
    none.area = 10;  // drugs of area 11: no such ids
    // Three items are asked for but one log line is expected, so the point gives up once and not
    // once per item.
    none.numberMin = none.numberMax = 3;
    points.push_back(none);
    // A usable point after the bad one shows that the pass goes on.
    Point some;
    some.type = ItemType::food;
    some.position = {5, 0, 0};
    points.push_back(some);
    Play();
    StepUntilReady();
    EXPECT_EQ(Registered(), 1u);
    int lines = 0;
    for (const auto& line : engine::Log::Lines())
        if (line.text.find("spawn prefix 1011") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(NewGamePassTest, ThePointsKindDecidesWhatItMakesWhateverGroupItHangsUnder) {
    Point p;
    p.type = ItemType::food;
    // The group contradicts the kind on purpose; food must still come out and land in the food
    // list.
    p.group = ItemType::drug;
    points.push_back(p);
    Play();
    EXPECT_EQ(MySceneManager::SceneItemList_Food.size(), 1u);
    EXPECT_TRUE(MySceneManager::SceneItemList_Drug.empty());
}

}  // namespace
