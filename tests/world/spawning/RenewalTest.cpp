/*
 * Refreshes a world that is already built and checks the two ways it fills up again: the normal
 * pass replaces loose goods at their points, and the car top-up adds cars over the following
 * frames. The random generator is seeded so that a test can repeat the draw that the top-up made.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "player/CarBaseLogic.h"
#include "tests/world/spawning/SpawnFixture.h"
#include "world/UIRefreshDirector.h"

namespace {

class RenewalTest : public SpawnTest {
protected:
    void CarPoints() {
        for (int i = 0; i < 3; ++i) {
            Point p;
            p.type = ItemType::car;
            p.position = {-60.0f + 60.0f * static_cast<float>(i), 0.0f, 60.0f};
            // Zero cars per point keeps the new game from making its own while the points stay
            // there for the refresh.
            p.numberMin = p.numberMax = 0;
            points.push_back(p);
        }
    }
};

class CarTopUpTest : public RenewalTest, public ::testing::WithParamInterface<int> {};

// The top-up draws R below 10 minus the live cars and adds cars until R are there; wrecks do not
// count as live.
TEST_P(CarTopUpTest, AddsCarsUpToTheDrawnNumber) {
    const int live = GetParam();
    CarPoints();
    Play();
    StepUntilReady();
    // Makes one car more than asked for, because the last one is turned into a wreck just below.
    // For 2 live cars three are made.
    for (int i = 0; i <= live; ++i)
        init->CarItemInitByArea(600101, {-150.0f + 12.0f * static_cast<float>(i), 0.0f, -100.0f});
    Cars().back()->GetComponent<CarBaseLogic>()->m_carData->set_durable(0);  // a wreck
    Step();
    const size_t before = Cars().size();

    for (uint32_t seed : {3u, 11u, 29u}) {
        const size_t start = Cars().size();
        // The same seed is set again below to repeat the draw. This works only while the top-up's
        // number is the first one drawn after the refresh starts.
        engine::Random::InitState(seed);
        MySceneManager::mInstance->Item_Refresh();
        Step(12);
        const int added = static_cast<int>(Cars().size() - start);
        engine::Random::InitState(seed);
        const int drawn = engine::Random::Range(0, init->AllCount_Car - live);
        EXPECT_EQ(added, std::max(0, drawn - live)) << "seed " << seed;
        // With 5 live cars R is at most 4 and can never exceed them. With 2 live cars R runs from
        // 0 to 7, and an R of 6 adds 4.
        if (live >= 5) {
            EXPECT_EQ(added, 0);
        }
        // Restore the count of live cars for the next round.
        const auto cars = Cars();
        // Destroyed at once so that the next round counts correctly. This relies on Cars listing
        // the added ones after those that were there before.
        for (size_t c = before; c < cars.size(); ++c) engine::Object::DestroyImmediate(cars[c]->gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(LiveCars, CarTopUpTest, ::testing::Values(0, 2, 5, 11));

TEST_F(RenewalTest, TheNormalPassSkipsCarPointsAndReportsItsEnd) {
    CarPoints();
    for (auto& p : points) p.numberMin = p.numberMax = 1;
    Point food;
    food.type = ItemType::food;
    food.position = {0, 0, -30};
    points.push_back(food);
    Play();
    StepUntilReady();
    const size_t cars = Cars().size();
    ASSERT_EQ(MySceneManager::SceneItemList_Food.size(), 1u);
    auto old = MySceneManager::SceneItemList_Food[0];
    // Cleared first, so a true value afterwards can only come from this refresh.
    UIRefreshDirector::mInstance->isRefreshFinish_item = false;
    MySceneManager::mInstance->Item_Refresh();
    EXPECT_EQ(MySceneManager::SceneItemList_Food.size(), 1u);
    EXPECT_NE(MySceneManager::SceneItemList_Food[0], old);
    EXPECT_TRUE(UIRefreshDirector::mInstance->isRefreshFinish_item);
    // The old item leaves the list during the refresh, but its object goes only with the next
    // frame.
    Step();
    EXPECT_FALSE(old);
    // Cars come only from the top-up, which counts the three that are there.
    Step(12);
    EXPECT_GE(Cars().size(), cars);
}

}  // namespace
