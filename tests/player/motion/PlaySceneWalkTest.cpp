// The player of the play scene in the shipped world: up a farmhouse ladder onto its roof, and into
// the lake and out again, walked with the on-screen stick.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "player/AttributesManager.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/LadderPlayer.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class PlaySceneWalkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        engine::SceneManager::LoadScene("PlayerInfo");
        Step(2);
        player = GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        motor = player->GetComponent<CharacterMotor>();
        UIGameDirector::mInstance->ToMainView();
    }

    static float GroundAt(float x, float z) {
        engine::RaycastHit hit;
        engine::Physics::Raycast({x, 200.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 400.0f, ~0,
                                 engine::QueryTriggerInteraction::Ignore);
        return hit.point.y;
    }
    // What the player stands on.
    GameObject* Below() const {
        engine::RaycastHit hit;
        engine::Physics::Raycast(player->transform()->position(), {0.0f, -1.0f, 0.0f}, hit, 3.0f, ~0,
                                 engine::QueryTriggerInteraction::Ignore, {player});
        return hit.gameObject() ? hit.gameObject() : player;
    }
    // Stands the player on the ground at (x, z), facing along `facing`.
    void StandAt(float x, float z, Vector3 facing) {
        player->transform()->SetPosition({x, GroundAt(x, z) + 1.1f, z});
        player->transform()->SetRotation(engine::Math::LookRotation(engine::Math::Normalize(facing)));
        Steps(25);
    }
    void Steps(int n) { Step(n, engine::Time::fixedDeltaTime); }
    // Runs up to `seconds` until `done` holds; false if it never did.
    template <typename Pred>
    bool Until(float seconds, Pred done) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::fixedDeltaTime); ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    static Vector2 StickCentre() {
        auto r = GameObject::Find("/Canvas-main/PlayerControl/Joystick")
                     ->GetComponent<engine::RectTransform>()
                     ->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    static void PushStick(Vector2 value) {
        engine::EventSystem::PointerDown(5, StickCentre() + value * 100.0f);
    }
    static void ReleaseStick() { engine::EventSystem::PointerUp(5, StickCentre()); }
    float hp() const { return AttributesManager::mInstance->GetBasicRoleAttributes().hp; }
    float y() const { return player->transform()->position().y; }

    GameObject* player = nullptr;
    CharacterMotor* motor = nullptr;
};

TEST_F(PlaySceneWalkTest, ClimbsAFarmhouseLadderOntoTheRoofAndDropsOffUnhurt) {
    auto* ladder = GameObject::Find("Ladder_0");
    ASSERT_NE(ladder, nullptr);
    auto* climber = player->GetComponent<LadderPlayer>();
    auto* t = ladder->transform();
    // In front of the ladder, facing the wall it leans on.
    const Vector3 front = t->TransformPoint({2.0f, 0.0f, 0.0f});
    StandAt(front.x, front.z, -t->right());
    const float ground = y();
    PushStick({0.0f, 1.0f});
    ASSERT_TRUE(Until(5.0f, [&] { return climber->latchedToLadder; }));
    ASSERT_TRUE(Until(10.0f, [&] { return !climber->latchedToLadder; }));
    Steps(50);
    EXPECT_TRUE(motor->IsGrounded());
    EXPECT_EQ(Below()->name, "Roof");
    EXPECT_GT(y() - ground, 4.0f);

    // On across the roof and off its far side: a drop under 5 units costs nothing.
    ASSERT_TRUE(Until(10.0f, [&] { return y() < ground + 1.0f && motor->IsGrounded(); }));
    ReleaseStick();
    EXPECT_FLOAT_EQ(hp(), 100.0f);
}

TEST_F(PlaySceneWalkTest, WalksIntoTheLakeUnderWaterAndOutAgain) {
    // The lake's east shore, walking west into it.
    StandAt(45.0f, -10.0f, {-1.0f, 0.0f, 0.0f});
    ASSERT_FALSE(motor->inWater);
    PushStick({0.0f, 1.0f});
    ASSERT_TRUE(Until(20.0f, [&] { return motor->inWater; }));
    ASSERT_TRUE(Until(20.0f, [&] { return motor->UnderWater; }));
    EXPECT_TRUE(DeBuffControl::mInstance->breathDebuff);

    // Back the way he came.
    PushStick({0.0f, -1.0f});
    ASSERT_TRUE(Until(20.0f, [&] { return !motor->UnderWater; }));
    EXPECT_FALSE(DeBuffControl::mInstance->breathDebuff);
    ASSERT_TRUE(Until(20.0f, [&] { return !motor->inWater; }));
    ReleaseStick();
    EXPECT_GT(engine::Camera::main()->transform()->position().y, 12.0f);
}

}  // namespace
