#pragma once
#include <string>

#include "content/scenes/playerinfo/Hud.h"
#include "content/scenes/playerinfo/PlayerMotion.h"
#include "content/templates/HudTemplates.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "player/AttributesManager.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/JoyStickManager.h"
#include "player/Ladder.h"
#include "player/LadderPlayer.h"
#include "player/MobileMouseLook.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "ui/UIGameDirector.h"
#include "world/SceneWeatherControl.h"
#include "world/WaterTrigger.h"

namespace motiontest {

// Dry ground lies well above the play map's water line at 12.
constexpr float kGround = 20.0f;
// The controller's pivot when it stands on the ground.
constexpr float kStanding = kGround + 1.02f;

// The HUD and a small player: controller, voice, vitals, afflictions, motor, camera at the head,
// and the play scene's movement parts on top. Tests add ground, walls, ladders and water first.
class MotionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterHudTemplates();
        engine().BeginBuild();
    }

    // Ends the build; the player stands at `at` facing +z.
    void BuildPlayer(engine::Vector3 at = {0.0f, kStanding, 0.0f}) {
        engine::GameObject::Create("AttributesManager")->AddComponent<AttributesManager>();
        weather = engine::GameObject::Create("Weather")->AddComponent<SceneWeatherControl>();
        weather->isDay = true;
        content::playerinfo::BuildHud();

        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        player->transform()->SetPosition(at);
        controller = player->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.4f);
        voice = player->AddComponent<engine::AudioSource>();
        voice->playOnAwake = false;
        info = player->AddComponent<PlayerInfo>();
        globle = player->AddComponent<CharacterGlobleInfo>();
        debuffs = player->AddComponent<DeBuffControl>();
        motor = player->AddComponent<CharacterMotor>();
        auto* head = engine::GameObject::Create("Head");
        head->transform()->SetParent(player->transform(), false);
        head->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
        auto* eye = engine::GameObject::Create("MainCamera");
        eye->tag = "MainCamera";
        eye->transform()->SetParent(head->transform(), false);
        camera = eye->AddComponent<engine::Camera>();
        content::playerinfo::BuildPlayerMotion(player);
        engine().EndBuild();

        ladders = player->GetComponent<LadderPlayer>();
        look = player->GetComponent<MobileMouseLook>();
        Step(1);
        hud = UIGameDirector::mInstance;
        hud->ToMainView();
        Settle();
    }

    // Fixed steps of one frame each, so every frame runs exactly one movement step.
    void Steps(int n) { Step(n, engine::Time::fixedDeltaTime); }
    void Seconds(float s) { Steps(static_cast<int>(s / engine::Time::fixedDeltaTime + 0.5f)); }
    // Lets the player come to rest where he stands.
    void Settle() { Steps(5); }

    static engine::BoxCollider* Box(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                                    bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(centre);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // A wide floor whose top is at `top`.
    static engine::BoxCollider* Ground(float top = kGround, const std::string& tag = "Untagged") {
        auto* box = Box("Ground", {0.0f, top - 0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
        box->gameObject()->tag = tag;
        return box;
    }
    // A ladder's trigger box from `bottom` to `top`, 1 unit deep and wide.
    static Ladder* MakeLadder(const std::string& name, engine::Vector3 bottom, engine::Vector3 top) {
        auto* box = Box(name, (bottom + top) * 0.5f, {1.0f, top.y - bottom.y, 1.0f}, true);
        auto* go = box->gameObject();
        go->tag = "Ladder";
        auto* ladder = go->AddComponent<Ladder>();
        auto* low = engine::GameObject::Create("Bottom");
        low->transform()->SetPosition(bottom);
        auto* high = engine::GameObject::Create("Top");
        high->transform()->SetPosition(top);
        ladder->ladderBottom = low;
        ladder->ladderTop = high;
        return ladder;
    }
    // A lake from `fromX` to `toX` whose surface is at 12 over a bed at 0.
    static WaterTrigger* Lake(float fromX, float toX) {
        const float centre = (fromX + toX) * 0.5f, width = toX - fromX;
        Box("LakeBed", {centre, -0.5f, 0.0f}, {width, 1.0f, 400.0f});
        auto* go = engine::GameObject::Create("Lake");
        go->tag = "Inwater";
        go->transform()->SetPosition({centre, 12.0f, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetCenter({0.0f, -6.0f, 0.0f});
        box->SetSize({width, 12.0f, 400.0f});
        box->SetIsTrigger(true);
        return go->AddComponent<WaterTrigger>();
    }

    Varnholt::BasicRoleAttributes& basic() { return AttributesManager::mInstance->GetBasicRoleAttributes(); }
    engine::Vector3 position() const { return player->transform()->position(); }
    float cameraHeight() const { return camera->transform()->position().y; }
    // The camera's pitch; positive looks down.
    void Pitch(float degrees) { camera->transform()->SetLocalEulerAngles({degrees, 0.0f, 0.0f}); }

    engine::GameObject* player = nullptr;
    engine::CharacterController* controller = nullptr;
    engine::AudioSource* voice = nullptr;
    PlayerInfo* info = nullptr;
    CharacterGlobleInfo* globle = nullptr;
    DeBuffControl* debuffs = nullptr;
    CharacterMotor* motor = nullptr;
    LadderPlayer* ladders = nullptr;
    MobileMouseLook* look = nullptr;
    engine::Camera* camera = nullptr;
    SceneWeatherControl* weather = nullptr;
    UIGameDirector* hud = nullptr;
};

}  // namespace motiontest
