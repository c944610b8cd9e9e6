/*
 * Loads the real play scene and checks two things in it: that the services for loose items exist
 * and are wired to the player, and that thrown items end up on the terrain. The throw test needs
 * the item tables loaded first, then drops three items and reads the log to see which of them the
 * safety net had to rescue.
 */
#include <gtest/gtest.h>

#include "bat/Save.pb.h"
#include "content/Content.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "world/LooseItemBuilder.h"
#include "world/MySceneManager.h"
#include "world/SceneItemDropOut.h"
#include "world/SceneItemThrowout.h"
#include "world/TimeManager.h"

namespace {

class PlaySceneTest : public testsupport::EngineTest {};

TEST_F(PlaySceneTest, HoldsTheWorldItemServicesWithTheThrowPointOnThePlayersHead) {
    // All content is registered before the scene is loaded, as the scene is built from it.
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    Step(2);
    ASSERT_NE(MySceneManager::mInstance, nullptr);
    EXPECT_EQ(MySceneManager::SceneItemList.size(), 7u);
    EXPECT_NE(SceneItemDropOut::mInstance, nullptr);
    EXPECT_NE(TimeManager::mInstance, nullptr);
    ASSERT_NE(SceneItemThrowout::mInstance, nullptr);
    ASSERT_NE(PlayerInfo::mInstance, nullptr);
    EXPECT_EQ(SceneItemThrowout::mInstance->transform()->parent(), PlayerInfo::mInstance->Head->transform());
}

// Thrown items reach the ground and stay on it: two in the air at once in the farmyard land on it
// by themselves (the safety net stays silent for them), and one that starts under the surface south
// of the farm is put back by the net.
TEST_F(PlaySceneTest, ThrownItemsComeToRestOnTheGround) {
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    // The object that loads the item tables is created only if the scene did not bring one, so
    // that there are never two.
    if (!UserDataControl::mInstance)
        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    // Loading is spread over frames, so the wait is bounded at 120 steps and the assertion after
    // it reports a load that never finished.
    for (int i = 0; i < 120 && !UserDataControl::isExcelLoad; ++i) Step();
    ASSERT_TRUE(UserDataControl::isExcelLoad);
    const auto* terrain = engine::Terrain::activeTerrain();
    ASSERT_NE(terrain, nullptr);
    struct Throw {
        int id;
        const char* name;
        engine::Vector3 from;
    };
    // The first two start above the farmyard, 4 apart. The third starts at y 12, under the
    // surface.
    const Throw throws[] = {{500101, "Flashlight", {-272.0f, 19.6f, -326.0f}},
                            {500605, "Torch", {-272.0f, 19.6f, -330.0f}},
                            {500101, "Flashlight", {-262.0f, 12.0f, -348.0f}}};
    std::vector<engine::GameObject*> items;
    ProtoData::BagItem stack;
    stack.set_number(1);
    // Earlier lines are dropped, so the count below covers these throws alone.
    engine::Log::Clear();
    for (const auto& t : throws) {
        items.push_back(LooseItemBuilder::Build(t.id, SceneItemType::tool, stack, t.from,
                                                engine::Math::Identity, {0.0f, 0.0f, 5.0f}));
        ASSERT_NE(items.back(), nullptr) << t.name;
        // One frame between throws lets the first item still be falling when the second is built.
        Step();
    }
    StepSeconds(3.0f);
    std::vector<std::string> putBack;
    for (const auto& line : engine::Log::Lines())
        if (line.text.find("fell through the ground") != std::string::npos) putBack.push_back(line.text);
    // Exactly one rescue: none would mean the buried item was lost, and more would mean that an
    // item fell through the ground.
    ASSERT_EQ(putBack.size(), 1u) << "the net put back what the ground should have held";
    EXPECT_NE(putBack[0].find("-262.0 -348.0"), std::string::npos) << putBack[0];
    for (size_t i = 0; i < items.size(); ++i) {
        const auto p = items[i]->transform()->position();
        // SampleHeight is measured from the terrain's own origin, so the terrain's height is added
        // to get a world height.
        const float ground = terrain->GetPosition().y + terrain->SampleHeight(p);
        // The allowed heights run from 0.15 below the ground to 0.35 above it, which leaves room
        // for how each shape comes to lie.
        EXPECT_NEAR(p.y, ground + 0.1f, 0.25f) << throws[i].name << " thrown from z " << throws[i].from.z;
        const auto* body = items[i]->GetComponent<engine::Rigidbody>();
        // An item without a body cannot move, so the check for rest applies only where one is
        // present.
        if (body) {
            EXPECT_LT(std::abs(body->velocity().y), 0.05f) << throws[i].name;
        }
    }
}

}  // namespace
