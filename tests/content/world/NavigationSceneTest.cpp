// The play scene walks the mesh baked from its world at build time.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/map/WorldMapLoader.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

class NavigationSceneTest : public testsupport::EngineTest {};

TEST_F(NavigationSceneTest, TheBakedWorldIsLoadedWithTheSceneAndWalked) {
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    Step(1);
    ASSERT_TRUE(NavMesh::isLoaded());
    auto map = content::WorldMapLoader::Shipped();

    const auto* start = map->FindPlace("Start");
    ASSERT_NE(start, nullptr);
    NavMeshHit ground;
    // Snaps the start place to the mesh, so that the zombie below is created on it and its agent
    // can bind.
    ASSERT_TRUE(NavMesh::SamplePosition(start->position, ground, 1.0f, 1.0f));

    for (const auto& b : map->buildings) {
        if (b.kind != "Box") continue;
        NavMeshHit hit;  // a solid block: its top is mesh, the ground it covers is not
        EXPECT_FALSE(NavMesh::SamplePosition(b.position, hit, 0.3f, 0.5f)) << b.area;
        EXPECT_TRUE(NavMesh::SamplePosition(b.position + Vector3(0, b.size.y, 0), hit, 0.3f, 0.5f)) << b.area;
        // One box is enough to show that blocks are cut out of the mesh.
        break;
    }

    auto* zombie = engine::GameObject::Create("Zombie");
    zombie->transform()->SetPosition(ground.position);
    auto* agent = zombie->AddComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    NavMeshHit goal;
    // The wider limits let the goal settle on nearby mesh when the spot 20 units east is blocked.
    // The path and the last check both use the snapped point.
    ASSERT_TRUE(NavMesh::SamplePosition(ground.position + Vector3(20, 0, 0), goal, 5.0f, 5.0f));
    ASSERT_TRUE(agent->SetDestination(goal.position));
    StepSeconds(20);
    // The agent must have finished its path, not just come close. Some 20 units in 20 seconds asks
    // for an average of about 1 unit per second on a straight way.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_LT(glm::distance(zombie->transform()->position(), goal.position), 0.3f);
}

}  // namespace
