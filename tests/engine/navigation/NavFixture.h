#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

// Small worlds of boxes baked in process, and agents walking them.
class NavTest : public testsupport::EngineTest {
public:
    // A solid box standing on the ground (its bottom at `base.y`), part of the bake.
    static engine::GameObject* Block(const std::string& name, const engine::Vector3& base,
                                     const engine::Vector3& size) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(base + engine::Vector3(0, size.y * 0.5f, 0));
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        go->AddComponent<engine::NavMeshSource>();
        return go;
    }
    // 40 x 40 m of ground with its top at y = 0.
    static engine::GameObject* Ground() { return Block("Ground", {0, -1, 0}, {40, 1, 40}); }

    static void Bake() {
        std::string error;
        auto data = engine::NavMeshBuilder::Bake(engine::NavMeshGeometry::FromScene(), {}, 1, &error);
        ASSERT_TRUE(data) << error;
        ASSERT_TRUE(engine::NavMesh::Load(*data, &error)) << error;
    }
    static engine::NavMeshAgent* Agent(const engine::Vector3& pos, const std::string& name = "Zombie") {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go->AddComponent<engine::NavMeshAgent>();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Tick(1.0f / 60.0f);
    }
    // Steps until the agent has arrived, for at most `seconds`.
    static bool WalkUntilArrived(engine::NavMeshAgent* a, float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames(1);
            if (!a->pathPending() && a->remainingDistance() == 0.0f) return true;
        }
        return false;
    }
    static engine::Vector3 Pos(const engine::NavMeshAgent* a) { return a->transform()->position(); }
    static float Across(const engine::Vector3& a, const engine::Vector3& b) {
        return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
    }
};
