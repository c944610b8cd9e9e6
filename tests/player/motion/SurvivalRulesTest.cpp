/*
 * Checks what moving about does to the player's body: damage and fractures from falls, stamina
 * spent by running, footstep sounds, and swimming in and out of a lake. Each test lays out its
 * ground or water, lets the fixture build the player on it, then drives the motor in fixed steps
 * and reads health, afflictions, the audio log and render settings back. Falls are mostly faked by
 * rewriting the motor's landing stamps, which gives exact drops and times. World parts go in
 * before BuildPlayer, because that call ends the build.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bat/Save.pb.h"
#include "data/UserDataControl.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/RenderSettings.h"
#include "tests/player/motion/MotionFixture.h"

using namespace motiontest;
using engine::Vector3;

namespace {

class SurvivalRulesTest : public MotionTest {
protected:
    // Makes the player land now after a fall of `seconds` from `drop` units above.
    void LandAfter(float drop, float seconds) {
        // The player is already standing, so clearing this flag makes the next step count as a
        // landing. The clock also moves on in that step, so the fall lasts one step longer than
        // `seconds`.
        motor->preIsGrounded = false;
        motor->lastFallTime = static_cast<float>(engine::Time::time) - seconds;
        motor->lastFallPosition = position().y + drop;
        Steps(1);
    }
    // Whether the seeded draw of the next landing gives a fracture.
    static bool DrawsFracture(uint32_t seed) {
        // Seeding a second time rewinds the generator, so the landing draws the number just seen
        // here. Nothing may draw between this call and the landing, or the prediction no longer
        // holds.
        engine::Random::InitState(seed);
        bool fracture = engine::Random::Range(0, 100) < 40;
        engine::Random::InitState(seed);
        return fracture;
    }
    // The flag is expected even where running is barred: it records that the control is held, not
    // that the player runs.
    void StartRunning() {
        motor->UIListen_WalkToRun();
        EXPECT_TRUE(motor->IsRun_formUI);
    }
};

// Drop and time both count. The numbers fit about 15 points a second from 7 units (1.5 s gives
// 22.5, expected as 22) and 30 a second from 12 units (1.5 s gives 45), except that 3 s from 12
// units costs 80, not 90.
TEST_F(SurvivalRulesTest, FallDamageByDropAndTimeWithTheFractureDraw) {
    Ground();
    BuildPlayer();
    struct Case {
        float drop, seconds;
        float hurt;
    } cases[] = {
        {5.0f, 1.5f, 0.0f},  {7.0f, 0.4f, 0.0f},  {7.0f, 1.5f, 22.0f},  {7.0f, 3.0f, 45.0f},
        {10.0f, 3.0f, 0.0f}, {12.0f, 0.4f, 0.0f}, {12.0f, 1.5f, 45.0f}, {12.0f, 3.0f, 80.0f},
    };
    const uint32_t seeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
    bool sawFracture = false, sawNone = false;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.drop << " units in " << c.seconds << " s");
        // One player serves all the cases, so health, fracture and sound log go back to a clean
        // start before each landing.
        basic().hp = 100.0f;
        debuffs->FractureDamageRemove();
        engine::AudioPlayLog::Clear();
        const bool draw = DrawsFracture(seeds[i]);
        LandAfter(c.drop, c.seconds);
        EXPECT_FLOAT_EQ(basic().hp, 100.0f - c.hurt);
        const bool hurts = c.hurt > 0.0f;
        EXPECT_EQ(engine::AudioPlayLog::Count("BeAttack"), hurts ? 1 : 0);
        // A landing that does not hurt must not break a bone either, even when the draw falls
        // below 40.
        EXPECT_EQ(debuffs->fractureHurt, hurts && draw);
        // The conditional picks which of the two flags to set. Harmless landings are left out,
        // since they say nothing about the draw.
        if (hurts) (draw ? sawFracture : sawNone) = true;
        // Every landing restarts the stamps.
        EXPECT_FLOAT_EQ(motor->lastFallPosition, position().y);
    }
    // Without this the test could pass with every hurting landing on the same side of the draw.
    EXPECT_TRUE(sawFracture && sawNone) << "pick seeds that show both outcomes";
}

TEST_F(SurvivalRulesTest, RealFallOffALedgeHurtsAndALadderTriggerStopsIt) {
    Ground();
    // The roof's top is 12 units above the ground and its edge is at z = 0, one unit ahead of the
    // player. One second at 3 units a second carries him over it.
    Box("Roof", {0.0f, kGround + 6.0f, -5.0f}, {10.0f, 12.0f, 10.0f});
    BuildPlayer({0.0f, kStanding + 12.0f, -1.0f});
    motor->inputMoveDirection = {0.0f, 0.0f, 1.0f};
    Seconds(1.0f);
    motor->inputMoveDirection = Vector3(0.0f);
    Seconds(2.5f);
    ASSERT_NEAR(position().y, kStanding, 0.05f);
    // About 1.6 s in the air from 12 units: 30 a second.
    EXPECT_LT(basic().hp, 100.0f - 40.0f);
    // About 1.55 s at 30 a second is some 46 points, which leaves health near 54, between the two
    // bounds.
    EXPECT_GT(basic().hp, 100.0f - 60.0f);
    EXPECT_EQ(engine::AudioPlayLog::Count("BeAttack"), 1);

    // Inside a ladder's trigger a landing neither hurts nor moves the stamps.
    basic().hp = 100.0f;
    // Set by hand in place of a real ladder. The faked fall below, 12 units in 3 s, would cost 80
    // if it were counted.
    motor->CalFallDamage = false;
    motor->preIsGrounded = false;
    const float stamp = static_cast<float>(engine::Time::time) - 3.0f;
    const float from = position().y + 12.0f;
    motor->lastFallTime = stamp;
    motor->lastFallPosition = from;
    Steps(1);
    EXPECT_FLOAT_EQ(basic().hp, 100.0f);
    EXPECT_FLOAT_EQ(motor->lastFallTime, stamp);
    EXPECT_FLOAT_EQ(motor->lastFallPosition, from);
}

// Getting out of a car far below where the player got in is no fall.
TEST_F(SurvivalRulesTest, BeingCarriedWithTheControllerOffCountsNoFall) {
    Box("Hill", {0.0f, kGround - 0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    Box("Valley", {50.0f, kGround - 7.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    BuildPlayer();
    globle->isDrive = true;
    controller->SetEnabled(false);
    for (int i = 0; i < 150; ++i) {
        // The 150 steps add up to 50 units along x and 6.5 down. The valley floor is 7 lower than
        // the hill, so half a unit is left to drop once the controller is back on.
        player->transform()->SetPosition(position() + Vector3(50.0f / 150.0f, -6.5f / 150.0f, 0.0f));
        Steps(1);
    }
    globle->isDrive = false;
    controller->SetEnabled(true);
    Seconds(1.5f);
    ASSERT_NEAR(position().y, kStanding - 7.0f, 0.1f);
    EXPECT_FLOAT_EQ(basic().hp, 100.0f);
    EXPECT_FALSE(debuffs->fractureHurt);
}

TEST_F(SurvivalRulesTest, RunningCostsStaminaPerStepAndWalksOnWhenSpent) {
    Ground();
    BuildPlayer();
    // Each half second of running takes 5: 12, then 7, then 2. The last 2 cannot pay for another
    // 5, so stamina stays there and the pace falls to walking.
    basic().vit = 12.0f;
    StartRunning();
    Seconds(0.5f);
    EXPECT_TRUE(motor->isRuning);
    EXPECT_FLOAT_EQ(basic().vit, 7.0f);
    // Forward at twice the standing speed of 3.
    EXPECT_NEAR(position().z, 0.5f * 6.0f, 0.3f);

    Seconds(0.5f);
    EXPECT_FLOAT_EQ(basic().vit, 2.0f);
    const float z = position().z;
    // The log already holds the steps of the run, so only the difference counts for the walk.
    const int steps = engine::AudioPlayLog::Count("footstep_hard");
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(basic().vit, 2.0f);
    EXPECT_NEAR(position().z - z, 2.0f * 3.0f, 0.3f);
    // A step sound every 0.8 s at walking pace.
    EXPECT_EQ(engine::AudioPlayLog::Count("footstep_hard") - steps, 2);

    // No move direction was ever set in this test; the run control alone drove the player forward,
    // so releasing it must stop him.
    motor->UIlistern_StopRun();
    EXPECT_FALSE(motor->isRuning);
    const float stopped = position().z;
    Seconds(0.5f);
    EXPECT_NEAR(position().z, stopped, 0.05f);
}

TEST_F(SurvivalRulesTest, RunControlHoldsStillWhenItMayNotRun) {
    Ground();
    BuildPlayer();
    struct Case {
        const char* what;
        std::function<void()> set;
    } cases[] = {
        {"fracture", [this] { debuffs->FractureDamage(); }},
        {"crouched", [this] { info->useCount = 1; }},
        {"in water", [this] { motor->inWater = true; }},
        {"bag open", [this] { hud->ToBagView(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // Clears a tip left by the setup or an earlier case, so the check below sees just what
        // pressing run brings up. Of the four cases, the fracture alone explains itself with a
        // tip.
        hud->DeactiveTipInGame();
        const Vector3 before = position();
        StartRunning();
        Seconds(0.5f);
        EXPECT_NEAR(position().z, before.z, 0.05f);
        EXPECT_FLOAT_EQ(basic().vit, 100.0f);
        EXPECT_EQ(hud->tipInGame->activeSelf(), std::string(c.what) == "fracture");
        // The cases share one player, so every condition is undone here, whichever one was set;
        // otherwise it would also hold the next case still.
        motor->UIlistern_StopRun();
        debuffs->FractureDamageRemove();
        info->useCount = 0;
        motor->inWater = false;
        hud->ToMainView();
    }
}

TEST_F(SurvivalRulesTest, FootstepClipFollowsTheGround) {
    struct Case {
        const char* tag;
        bool wet;
        size_t clip;
    } cases[] = {{"Terrain", false, 1}, {"Terrain", true, 0}, {"Untagged", false, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The ground's tag differs by case, so the scene is built anew. BuildPlayer closed the
        // previous build, hence the new BeginBuild. Wetness outranks the tag: wet terrain plays
        // clip 0, dry terrain clip 1.
        engine().Reset();
        engine().BeginBuild();
        Ground(kGround, c.tag);
        BuildPlayer();
        motor->inWater = c.wet;
        motor->inputMoveDirection = {1.0f, 0.0f, 0.0f};
        Steps(20);
        EXPECT_EQ(voice->clip, motor->footstep_Sound[c.clip]);
    }
}

class WaterTest : public SurvivalRulesTest {
protected:
    // Floating in the lake with the camera at `eye`.
    void Float(float eye) {
        Lake(-20.0f, 20.0f);
        // The camera sits 0.6 above the player's pivot, so an eye at 13 puts the pivot at 12.4. A
        // failed assertion below leaves this helper but does not end the calling test.
        BuildPlayer({0.0f, eye - 0.6f, 0.0f});
        ASSERT_TRUE(motor->inWater);
    }
};

TEST_F(WaterTest, SwimsAlongThePitchAndCannotRiseOutOfTheWater) {
    Float(13.0f);
    Pitch(45.0f);
    // Drops whatever speed settling left behind, so the sinking speed comes from the pitch alone.
    motor->movement.velocity = Vector3(0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(motor->movement.velocity.y, -5.0f, 0.01f);

    // Under the line: the look of being under water and the breath affliction.
    Seconds(0.5f);
    ASSERT_LT(cameraHeight(), 12.0f);
    EXPECT_TRUE(motor->UnderWater);
    EXPECT_TRUE(debuffs->breathDebuff);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.07f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_TRUE(camera->transform()->Find("UnderWaterEffect")->gameObject()->activeSelf());

    // Changed while under water, so the fog and sky found after surfacing must come from these
    // weather values and not from a copy taken before the dive.
    weather->FogIntensity_Temp = 0.02f;
    weather->Sky_Used_Temp = true;
    Pitch(-45.0f);
    Seconds(1.5f);
    EXPECT_FALSE(motor->UnderWater);
    EXPECT_TRUE(motor->inWater);
    EXPECT_FALSE(debuffs->breathDebuff);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.02f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_FALSE(camera->transform()->Find("UnderWaterEffect")->gameObject()->activeSelf());
    // Held just above the line: looking up no longer lifts.
    const float held = cameraHeight();
    // The eye rests above the line at 12, so the under-water look is gone, yet the body is still
    // in the lake and `inWater` holds.
    EXPECT_GT(held, 12.3f);
    EXPECT_LT(held, 12.5f);
    Seconds(1.0f);
    EXPECT_NEAR(cameraHeight(), held, 1e-3f);
}

TEST_F(WaterTest, ComingUpDuringAHorrorNightLeavesTheCameraAlone) {
    Float(11.0f);
    ASSERT_TRUE(motor->UnderWater);
    // Set after going under, so the solid colour is already in place; surfacing clears
    // `UnderWater` but must not bring the skybox back.
    weather->isHorrorTime = true;
    Pitch(-45.0f);
    Seconds(1.0f);
    ASSERT_FALSE(motor->UnderWater);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
}

TEST_F(WaterTest, WalksUpTheShoreOutOfTheWater) {
    // The lake reaches x = 40; its shore rises from the bed at x = 20 through the surface at 27.5
    // to a meadow at 17.
    auto* shore = engine::GameObject::Create("Shore")->AddComponent<engine::MeshCollider>();
    // The shore climbs 8 over 20 units, so 7.5 units in it reaches 9 + 3 = 12. The swimmer's feet,
    // near 11.3, meet it above its lower edge at 9.
    shore->SetMesh({{20, 9, -50}, {20, 9, 50}, {40, 17, -50}, {40, 17, 50}}, {0, 1, 2, 2, 1, 3});
    Box("Meadow", {70.0f, 16.5f, 0.0f}, {60.0f, 1.0f, 100.0f});
    Lake(-20.0f, 40.0f);
    BuildPlayer({0.0f, 12.9f - 0.6f, 0.0f});
    ASSERT_TRUE(motor->inWater);
    motor->inputMoveDirection = {1.0f, 0.0f, 0.0f};
    Seconds(17.0f);
    EXPECT_GT(position().x, 45.0f);
    // The meadow's top at 17 plus the standing pivot height of 1.02.
    EXPECT_NEAR(position().y, 18.02f, 0.05f);
    EXPECT_TRUE(motor->IsGrounded());
    EXPECT_FALSE(motor->inWater);
    EXPECT_FLOAT_EQ(basic().hp, 100.0f);
}

TEST_F(WaterTest, RestoresTheSavedUnderWaterLook) {
    // The data store comes alive before the play scene, as it does in the game.
    engine().EndBuild();
    auto* store = engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    // The index must agree in three places: here, in the file entry, and in the suffix of the
    // "UnderWater_3" key.
    store->mGameSystem.set_currentindex(3);
    SaveDic<int, ProtoData::GameFile> files;
    auto entry = std::make_shared<ProtoData::GameFile>();
    entry->set_index_(3);
    files[3] = entry;
    store->UpdateAllGameFile(files);
    engine::Prefs::SetInt("UnderWater_3", 1);
    // Reopens the build that was closed to wake the store, since Float adds the lake and ends the
    // build itself. The saved key has to be in place before that. An eye at 8 is well below the
    // line, so the position agrees with the restored state.
    engine().BeginBuild();
    Float(8.0f);
    // Restored, not found going under: the breath affliction restores itself from its own entries.
    EXPECT_FALSE(debuffs->breathDebuff);
    EXPECT_TRUE(motor->UnderWater);
    EXPECT_TRUE(motor->inWater);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.07f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_TRUE(camera->transform()->Find("UnderWaterEffect")->gameObject()->activeSelf());
}

}  // namespace
