/*
 * Builds the small world that the creature tests run in and gives them shortcuts to change it.
 * SetUp registers the templates, assembles ground, player and relay, and only then bakes and loads
 * the navigation mesh, since the bake reads the finished scene. Tests then add creatures with
 * Spawn, move the player with PlacePlayer and advance time with the inherited Step.
 */
#pragma once
#include <string>
#include <vector>

#include "content/templates/CreatureTemplates.h"
#include "creatures/AIAnimator.h"
#include "creatures/AnimationEvents.h"
#include "creatures/Health.h"
#include "creatures/PigAndSheepAI.h"
#include "creatures/VisualRange.h"
#include "creatures/WanderAI.h"
#include "creatures/ZombieIncident.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "player/AttributesManager.h"
#include "player/CharacterGlobleInfo.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "tests/support/EngineTest.h"
#include "world/SceneWeatherControl.h"

// 200 x 200 m of baked flat ground (top at y = 0), the player standing at the origin with his
// vitals and afflictions, the incident relay, and the shipped creature templates.
class CreatureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterCreatureTemplates();
        engine().BeginBuild();
        ground = engine::GameObject::Create("Ground");
        ground->tag = "Terrain";
        // The box is 1 m thick, so its centre at -0.5 puts the top at y = 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        ground->AddComponent<engine::NavMeshSource>();
        engine::GameObject::Create("AttributesManager")->AddComponent<AttributesManager>();
        engine::GameObject::Create("Weather")->AddComponent<SceneWeatherControl>()->isDay = true;
        player = engine::GameObject::Create("Player");
        player->tag = "Player";
        // Half the controller's height of 2.0 plus 0.05 of clearance, so the player starts just
        // above the ground and not inside it.
        player->transform()->SetPosition({0, 1.05f, 0});
        auto* controller = player->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.0f);
        controller->SetRadius(0.4f);
        info = player->AddComponent<PlayerInfo>();
        globle = player->AddComponent<CharacterGlobleInfo>();
        debuff = player->AddComponent<DeBuffControl>();
        manager = engine::GameObject::Create("ZombieAIManager");
        incident = manager->AddComponent<ZombieIncident>();
        creatures = engine::GameObject::Create("AllZombie");
        creatures->transform()->SetParent(manager->transform(), false);
        engine().EndBuild();
        std::string error;
        auto data = engine::NavMeshBuilder::Bake(engine::NavMeshGeometry::FromScene(), {}, 1, &error);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // navigation mesh.
        ASSERT_TRUE(data) << error;
        ASSERT_TRUE(engine::NavMesh::Load(*data, &error)) << error;
        Step();
    }

    // A copy of a shipped creature template standing at `at`, facing +Z, below the relay.
    engine::GameObject* Spawn(const std::string& name, engine::Vector3 at) {
        auto original = engine::Resources::Load<engine::ObjectTemplate>(content::kCreatureFolder + name);
        // An ASSERT cannot be used in a function that returns a value, so a missing template is
        // recorded here and null goes back to the caller. Names must match exactly, including the
        // trailing space some of them carry.
        EXPECT_NE(original, nullptr) << name;
        if (!original) return nullptr;
        auto* go = original->Instantiate(at, engine::Quaternion(1, 0, 0, 0), creatures->transform());
        Step();  // Start, which turns it to a random heading
        go->transform()->SetRotation(engine::Quaternion(1, 0, 0, 0));
        return go;
    }

    // Takes the point under the player's feet and adds the same 1.05 as SetUp. It does not step,
    // so creatures react only once the test does.
    void PlacePlayer(engine::Vector3 at) {
        player->transform()->SetPosition(at + engine::Vector3(0, 1.05f, 0));
    }
    float Hp() const { return info->hp; }

    // Filled in by SetUp. The objects belong to the scene, and nothing here deletes them.
    engine::GameObject* ground = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* manager = nullptr;
    engine::GameObject* creatures = nullptr;
    PlayerInfo* info = nullptr;
    CharacterGlobleInfo* globle = nullptr;
    DeBuffControl* debuff = nullptr;
    ZombieIncident* incident = nullptr;
};
