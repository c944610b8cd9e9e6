/*
 * Checks the volumes and ground queries that act on a player: radiation zones, water, terrain
 * layers and the ground probe. Tests build their objects between BeginBuild and EndBuild, run a
 * frame with the player far away, then move it by setting its position and step the engine so that
 * the triggers notice. The results are read from the player's immunity, from the motor's flags or
 * from the probe.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "player/AttributesManager.h"
#include "player/CharacterMotor.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "world/AreaRadiation.h"
#include "world/TerrainManager.h"
#include "world/TerrainSurface.h"
#include "world/WaterTrigger.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A player with its controller and a second body (the head, with a kinematic body of its own, as
// weapons and hit boxes have), far from everything at first.
class GroundTest : public testsupport::EngineTest {
protected:
    void BuildPlayer() {
        attributes = GameObject::Create("AttributesManager")->AddComponent<AttributesManager>();
        player = GameObject::Create("Player");
        player->tag = "Player";
        // Outside every test volume, so the first frame raises no enter event and later moves
        // count as clean entries.
        player->transform()->SetPosition({500.0f, 0.0f, 500.0f});
        player->AddComponent<engine::CharacterController>();
        auto* headObj = GameObject::Create("Head");
        headObj->tag = "Player";
        headObj->transform()->SetParent(player->transform(), false);
        headObj->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
        headObj->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        // With a body of its own the head enters and leaves a trigger separately from the
        // controller, so a volume gets two enters and two exits for one player.
        headObj->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        motor = player->AddComponent<CharacterMotor>();
        // The player stays where a test puts it: no gravity from the motor.
        motor->SetEnabled(false);
    }

    // The size is the full edge length around the centre: a size of 10 at 0 reaches from -5 to 5.
    GameObject* Volume(const char* name, const Vector3& at, const Vector3& size) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        return go;
    }

    float immunity() { return attributes->GetBasicRoleAttributes().immunity; }
    void MoveTo(const Vector3& p) { player->transform()->SetPosition(p); }

    AttributesManager* attributes = nullptr;
    GameObject* player = nullptr;
    CharacterMotor* motor = nullptr;
};

// The player's two colliders count as one body.
TEST_F(GroundTest, RadiationCostsFiveImmunityAt3SecondsAndEvery3SecondsAfter) {
    engine().BeginBuild();
    BuildPlayer();
    Volume("Fog", {0, 0, 0}, {10, 10, 10})->AddComponent<AreaRadiation>();
    engine().EndBuild();
    Step(1, 0.02f);
    const float start = immunity();
    MoveTo({0, 0, 0});
    // The waits stop 0.1 s to either side of a charge, so that frame rounding cannot decide the
    // result. After 10 s inside, charges have fallen at 3, 6 and 9 s: 3 x 5 = 15. Counting both
    // colliders would double that.
    StepSeconds(2.9f, 0.02f);
    EXPECT_FLOAT_EQ(immunity(), start);
    StepSeconds(0.2f, 0.02f);
    EXPECT_FLOAT_EQ(immunity(), start - 5.0f);
    StepSeconds(6.9f, 0.02f);  // 10 s inside
    EXPECT_FLOAT_EQ(immunity(), start - 15.0f);
    MoveTo({500, 0, 500});
    StepSeconds(10.0f, 0.02f);
    EXPECT_FLOAT_EQ(immunity(), start - 15.0f);
}

TEST_F(GroundTest, LeavingBefore3SecondsCostsNothingAndOverlappingZonesEachCount) {
    engine().BeginBuild();
    BuildPlayer();
    Volume("FogA", {0, 0, 0}, {10, 10, 10})->AddComponent<AreaRadiation>();
    Volume("FogB", {2, 0, 0}, {10, 10, 10})->AddComponent<AreaRadiation>();
    engine().EndBuild();
    Step(1, 0.02f);
    const float start = immunity();
    // At x = 1 the player is inside both zones, which span -5 to 5 and -3 to 7.
    MoveTo({1, 0, 0});
    StepSeconds(2.8f, 0.02f);
    MoveTo({500, 0, 500});
    StepSeconds(5.0f, 0.02f);
    EXPECT_FLOAT_EQ(immunity(), start);
    MoveTo({1, 0, 0});
    // One charge from each zone: 2 x 5 = 10.
    StepSeconds(3.1f, 0.02f);
    EXPECT_FLOAT_EQ(immunity(), start - 10.0f);
}

TEST_F(GroundTest, ARadiationZoneSettlesOnlyOnTerrainGround) {
    struct Case {
        const char* tag;
        Vector3 groundTilt;
        float expectedY;
    } cases[] = {
        {"Terrain", {0, 0, 0}, 5.1f},
        {"Build", {0, 0, 0}, 40.0f},
        {"Terrain", {70, 0, 0}, 40.0f},  // too steep
    };
    for (const auto& c : cases) {
        engine().BeginBuild();
        auto* ground = GameObject::Create("Ground");
        ground->tag = c.tag;
        // The ground is 1 thick and centred at 4.5, so its top is at 5. A zone that settles ends
        // 0.1 above it, at 5.1; one that does not stays at its starting height of 40.
        ground->transform()->SetPosition({0, 4.5f, 0});
        ground->transform()->SetEulerAngles(c.groundTilt);
        ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
        auto* zone = Volume("Fog", {0, 40, 0}, {10, 10, 10});
        zone->AddComponent<AreaRadiation>();
        engine().EndBuild();
        Step(1, 0.02f);
        EXPECT_NEAR(zone->transform()->position().y, c.expectedY, 1e-3f) << c.tag;
        // Both go at once, so the next case cannot find this ground under its zone.
        engine::Object::DestroyImmediate(ground);
        engine::Object::DestroyImmediate(zone);
    }
}

TEST_F(GroundTest, WaterSwitchesSwimmingOnAndOffOnlyAboveTheVolume) {
    engine().BeginBuild();
    BuildPlayer();
    Volume("Water", {0, 0, 0}, {10, 4, 10})->AddComponent<WaterTrigger>();
    engine().EndBuild();
    Step(1, 0.02f);
    // Set beforehand to show that entering water also ends running.
    motor->isRuning = true;
    MoveTo({0, 0, 0});
    Step(2, 0.02f);
    EXPECT_TRUE(motor->inWater);
    EXPECT_FALSE(motor->isRuning);
    MoveTo({0, -20, 0});  // out through the bottom
    Step(2, 0.02f);
    EXPECT_TRUE(motor->inWater);
    // Back in through the volume first, since only a fresh exit, this time over the top, can
    // switch swimming off.
    MoveTo({0, 0, 0});
    Step(2, 0.02f);
    MoveTo({0, 20, 0});
    Step(2, 0.02f);
    EXPECT_FALSE(motor->inWater);
}

TEST_F(GroundTest, LeavingOneOfTwoOverlappingVolumesKeepsSwimming) {
    engine().BeginBuild();
    BuildPlayer();
    // The lake spans x from -5 to 5 and the river from 3 to 13, so they share the strip from 3 to
    // 5.
    for (auto* v : {Volume("Lake", {0, 0, 0}, {10, 4, 10}), Volume("River", {8, 0, 0}, {10, 4, 10})}) {
        v->tag = "Inwater";
        v->AddComponent<WaterTrigger>();
    }
    engine().EndBuild();
    Step(1, 0.02f);
    // Above the volumes' centre but below their top at 2. Leaving sideways at this height still
    // ends swimming, once no volume is left.
    MoveTo({0, 1, 0});
    Step(2, 0.02f);
    MoveTo({8, 1, 0});  // out of the lake's side, still in the river
    Step(2, 0.02f);
    EXPECT_TRUE(motor->inWater);
    MoveTo({20, 1, 0});
    Step(2, 0.02f);
    EXPECT_FALSE(motor->inWater);
}

// Three layers (grass, sand, dirt) on a 4 x 4 weight map over a 40 x 40 terrain at the origin.
TEST_F(GroundTest, GroundLayerUnderAPoint) {
    engine().BeginBuild();
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize({40, 10, 40});
    data->SetSplatPrototypes({{"grass"}, {"sand"}, {"dirt"}});
    data->SetAlphamapResolution(4, 4);
    // The arguments are the cell's column and row, its width and height, then one weight per
    // layer. Each cell covers 40 / 4 = 10 units a side.
    data->SetAlphamaps(1, 0, 1, 1, {0.2f, 0.7f, 0.1f});
    data->SetAlphamaps(2, 0, 1, 1, {0.0f, 0.5f, 0.5f});
    data->SetAlphamaps(3, 0, 1, 1, {0.0f, 0.0f, 0.0f});
    data->SetAlphamaps(0, 1, 1, 1, {0.1f, 0.0f, 0.9f});
    GameObject::Create("Terrain")->AddComponent<engine::Terrain>()->terrainData = data;
    engine().EndBuild();
    struct Case {
        // The point (15, 5) lies in column 1, row 0, where sand leads with 0.7. At (25, 5) sand
        // and dirt tie at 0.5 and the lower index wins. At (35, 5) all weights are zero, which
        // gives layer 0, as do the points on or beyond the edge.
        Vector3 at;
        int layer;
    } cases[] = {
        {{15, 0, 5}, 1}, {{25, 0, 5}, 1}, {{35, 0, 5}, 0},  {{5, 0, 15}, 2},
        {{-1, 0, 5}, 0}, {{5, 0, 45}, 0}, {{40, 0, 40}, 0}, {{1e9f, 0, 5}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerrainSurface::GetMainTexture(c.at), c.layer) << c.at.x << "," << c.at.z;
    // Off the terrain the mix is all zeros, one per layer.
    EXPECT_EQ(TerrainSurface::GetTextureMix({-5, 0, -5}), (std::vector<float>{0, 0, 0}));
}

TEST_F(GroundTest, TheProbeReportsWaterUnderThePlayer) {
    engine().BeginBuild();
    BuildPlayer();
    auto* probe = GameObject::Create("TerrainManager")->AddComponent<TerrainManager>();
    // The water's top is at y = 0, one unit below where the player will stand. It has no
    // WaterTrigger, so the probe must find it without the swimming switch.
    auto* water = Volume("Water", {0, -1, 0}, {10, 2, 10});
    water->tag = "Inwater";
    engine().EndBuild();
    Step(1, 0.02f);
    // With nothing beneath the player the probe answers grass.
    EXPECT_EQ(probe->cur_groundType, GroundType::grass);
    MoveTo({0, 1, 0});
    Step(1, 0.02f);
    EXPECT_EQ(probe->cur_groundType, GroundType::water);
}

}  // namespace
