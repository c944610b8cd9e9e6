// Planting plots: five slots filled in order, growth every 12 s, and a plot after a restore.

#include <gtest/gtest.h>

#include "tests/world/installations/InstallFixture.h"
#include "world/PlantedSlotLogic.h"
#include "world/SeedLogic.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using installtest::InstallTest;

constexpr int kCornSeed = 500801;
constexpr int kTomatoSeed = 500803;

// Seeds of two kinds alternate, so the order of seedType shows which slot each one took. Five of
// one kind would look the same in any order.
TEST_F(InstallTest, FiveSeedsFillTheSlotsInOrderAndASixthFindsNoRoom) {
    GameObject* go = Build(installtest::kPlantedSlot, {0, 0, 3});
    ASSERT_NE(go, nullptr);
    auto* plot = go->GetComponent<PlantedSlotLogic>();
    Step();
    ASSERT_EQ(plot->seedType.size(), 5u);
    EXPECT_EQ(plot->PlantedCount(), 0);
    for (int i = 0; i < 5; ++i) plot->PlanteSeed(i % 2 ? kTomatoSeed : kCornSeed);
    EXPECT_EQ(plot->seedType, (std::vector<int>{kCornSeed, kTomatoSeed, kCornSeed, kTomatoSeed, kCornSeed}));
    // The sixth seed must neither replace one nor join one: the count stays at 5, and below each
    // slot still has exactly one child.
    plot->PlanteSeed(kCornSeed);
    EXPECT_EQ(plot->PlantedCount(), 5);
    for (int i = 0; i < 5; ++i) {
        engine::Transform* slot = plot->Positions[i].get();
        ASSERT_EQ(slot->childCount(), 1) << i;
        GameObject* seed = slot->GetChild(0)->gameObject();
        EXPECT_EQ(seed->name, "seed1(Clone)");  // every kind looks the same
        EXPECT_NE(seed->GetComponent<SeedLogic>(), nullptr);
        auto* control = seed->GetComponent<SceneItemControl>();
        EXPECT_EQ(control->InitType, SceneItemControl::InitType_Installed);
        EXPECT_EQ(control->sceneItem->Type, SceneItemType::seed);
    }
}

// The clock runs on through the whole test. The steps end at 11.9, 12.1, 24.3 and 37.3 s, so each
// stretch after the first passes one multiple of 12.
TEST_F(InstallTest, ASeedGrowsOneStepEachTwelveSecondsUpTo100) {
    auto* go = GameObject::Create("Seed");
    auto* seed = go->AddComponent<SeedLogic>();
    StepSeconds(11.9f);
    EXPECT_EQ(seed->growthValue, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(seed->growthValue, 1);
    // Starting at 99 reaches the limit in one growth step. The next one, at 36 s, must leave the
    // value at 100.
    seed->growthValue = 99;
    StepSeconds(12.2f);
    EXPECT_EQ(seed->growthValue, 100);
    StepSeconds(13.0f);
    EXPECT_EQ(seed->growthValue, 100);
}

TEST_F(InstallTest, AHeldSeedUsedOnAFreshPlotIsPlanted) {
    GameObject* go = Build(installtest::kPlantedSlot, {0, 0, 2.5f});
    ASSERT_NE(go, nullptr);
    auto* plot = go->GetComponent<PlantedSlotLogic>();
    EXPECT_TRUE(plot->seedType.empty());  // not started yet: the use finds its slots itself
    Hold(kCornSeed);
    // The aim is slightly above the plot's origin. Two frames pass before the use, so that the new
    // view direction has taken effect when the event is raised.
    Face(go->transform()->position() + Vector3(0, 0.2f, 0));
    Step(2);
    UIPlayDirector::OnUse.Raise();
    Step(2);
    EXPECT_EQ(plot->PlantedCount(), 1);
    EXPECT_EQ(plot->seedType[0], kCornSeed);
    // Planting uses the held seed up, so the hand is empty afterwards.
    EXPECT_EQ(info->tmp, nullptr);
}

}  // namespace
