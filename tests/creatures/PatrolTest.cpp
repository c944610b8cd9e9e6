/*
 * Checks how creatures move when nobody provokes them, along with the older AI component and the
 * random choice of skin. The patrol tests watch spawnPoint, which holds the current target: a
 * change means that a stop was reached and the next leg chosen. Patrol settings have to be made
 * between Place and the first step, because starting the creature already uses them.
 */
#include <gtest/gtest.h>

#include "creatures/AI.h"
#include "creatures/SkinRandom.h"
#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "tests/creatures/CreatureFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class PatrolTest : public CreatureTest {
protected:
    // A copy that has woken but not started, so a test may set its patrol first.
    GameObject* Place(const std::string& name, Vector3 at) {
        auto original = engine::Resources::Load<engine::ObjectTemplate>(content::kCreatureFolder + name);
        return original->Instantiate(at, engine::Quaternion(1, 0, 0, 0), creatures->transform());
    }
    // Distance over the ground; height is ignored, as targets and bodies may differ in it.
    static float Across(const Vector3& a, const Vector3& b) {
        return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
    }
};

TEST_F(PatrolTest, ATwoPointPatrollerShuttlesAFewMetresAndStaysNoneOrTwentyToThirtySeconds) {
    auto* wander = Place("ZombieMan (PT)", {0, 0, 60})->GetComponent<WanderAI>();
    Step();
    std::vector<Vector3> stops;
    std::vector<float> stays;
    Vector3 last = wander->spawnPoint;
    // Each turn runs two steps of 1/30 s, so 3600 turns cover at most 240 seconds. That leaves
    // room for several stays of up to 30 seconds.
    for (int i = 0; i < 120 * 30 && stops.size() < 6; ++i) {
        Step(2, 1.0f / 30.0f);
        if (wander->spawnPoint != last) {
            // At the moment the target changes the creature still stands at the stop it reached,
            // and wanderTimeCount holds the stay just drawn.
            stops.push_back(wander->transform()->position());
            stays.push_back(wander->wanderTimeCount);
            last = wander->spawnPoint;
            EXPECT_GE(Across(wander->spawnPoint, stops.back()), 2.4f);
            EXPECT_LE(Across(wander->spawnPoint, stops.back()), 5.1f);
        }
    }
    // This has to be fatal, since stops[2] is read below.
    ASSERT_GE(stops.size(), 4u);
    for (float stay : stays) EXPECT_TRUE(stay == 0.0f || (stay >= 20.0f && stay <= 30.0f)) << stay;
    // Back and forth: every other stop is the same spot, give or take the random leg.
    EXPECT_LT(Across(stops[0], stops[2]), 2.6f);
}

TEST_F(PatrolTest, AFourPointPatrollerVisitsOnlyItsAreasEdgeMidpoints) {
    auto* area = GameObject::Create("Area")->transform();
    area->SetPosition({0, 0, 50});
    area->SetLocalScale({16, 1, 10});
    auto* wander = Place("ZombieMan (PT)", {0, 0, 50})->GetComponent<WanderAI>();
    wander->enemyType = PatrolType::FourPiont;
    wander->patrolArea = area;
    Step();
    // The area is centred on z 50 and scaled 16 by 10, so its edge midpoints lie at x 8 and -8 and
    // at z 55 and 45. Despite the array's name, no corner is among them.
    const Vector3 corners[] = {{8, 0, 50}, {-8, 0, 50}, {0, 0, 55}, {0, 0, 45}};
    Vector3 last = wander->spawnPoint;
    int targets = 0;
    for (int i = 0; i < 60 * 30 && targets < 5; ++i) {
        Step(2, 1.0f / 30.0f);
        if (wander->spawnPoint == last) continue;
        last = wander->spawnPoint;
        ++targets;
        EXPECT_LE(wander->wanderTimeCount, 3.0f);
        float nearest = 1e9f;
        for (const auto& c : corners) nearest = std::min(nearest, Across(c, last));
        EXPECT_LT(nearest, 0.01f);
    }
    EXPECT_GE(targets, 3);
}

TEST_F(PatrolTest, OffTheMeshACreatureGoesAndOutOfWaterItTurnsHome) {
    // The ground reaches 100 m from the origin each way, so there is no mesh at 300 and the
    // creature must remove itself.
    engine::Ref<GameObject> lost(Place("ZombieMan (QT) ", {300, 0, 300}));
    Step(2);
    EXPECT_FALSE(lost);

    auto* wander = Place("ZombieMan (JC) ", {0, 0, 40})->GetComponent<WanderAI>();
    Step();
    auto* water = GameObject::Create("Water");
    water->tag = "Inwater";
    water->transform()->SetPosition({20, 0, 40});
    auto* volume = water->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize({30, 2, 30});  // reaches from x 5 to 35
    // The target at x 10 lies inside the water, which starts at x 5. The loop waits until the
    // creature is 1 m in, then ten steps let it choose its home as the new target.
    wander->agent->SetDestination({10, 0, 40});
    for (int i = 0; i < 4 * 60 && wander->transform()->position().x < 6.0f; ++i) Step();
    Step(10);
    EXPECT_LT(Across(wander->spawnPoint, wander->aiScript->myway), 0.01f);
}

TEST_F(PatrolTest, TheLookAtEnemyChasesNearAndStrikesClose) {
    auto* go = GameObject::Create("OldZombie");
    go->transform()->SetPosition({0, 0, 5});
    auto* clips = go->AddComponent<engine::Animation>();
    // The component plays its clips by name, so all three must be there before it runs.
    for (const char* name : {"start_fixed_a", "run", "attack"})
        clips->AddClip(std::make_shared<engine::AnimationClip>(name, 1.0f));
    auto* ai = go->AddComponent<AI>();
    ai->player = player;
    ai->aiThankLastTime = 1e9f;  // no random mood now
    Step(2);
    EXPECT_EQ(ai->state, AI::EMEMY_CHASE);
    EXPECT_TRUE(clips->IsPlaying("run"));
    const float before = go->transform()->position().z;
    Step();
    EXPECT_NEAR(before - go->transform()->position().z, 0.1f, 0.01f);  // towards the player
    go->transform()->SetPosition({0, 0, 2});
    Step(2);
    EXPECT_EQ(ai->state, AI::EMEMY_ATTACK);
    EXPECT_TRUE(clips->IsPlaying("attack"));
    const Vector3 stood = go->transform()->position();
    Step(5);
    EXPECT_EQ(go->transform()->position(), stood);
    // The test left the wrap mode alone, so the looping was set by the component itself.
    EXPECT_EQ(clips->GetState("run")->wrapMode, engine::WrapMode::Loop);
}

TEST_F(PatrolTest, EachCopyWearsOneOfTheSkinsShared) {
    std::vector<std::shared_ptr<engine::Material>> skins;
    for (int i = 0; i < 4; ++i) skins.push_back(std::make_shared<engine::Material>());
    std::set<engine::Material*> worn;
    for (int i = 0; i < 40; ++i) {
        auto* go = GameObject::Create("Walker");
        auto* mesh = GameObject::Create("Mesh");
        mesh->transform()->SetParent(go->transform(), false);
        auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
        // Switched off first, so that finding it enabled afterwards proves the component turned it
        // on.
        renderer->SetEnabled(false);
        go->AddComponent<SkinRandom>()->materials = skins;
        Step();
        EXPECT_TRUE(renderer->enabled());
        worn.insert(renderer->sharedMaterial().get());
    }
    // With even draws, the chance that 40 copies miss one of the four skins is about 4 x 0.75^40,
    // or 0.00004. Comparing pointers also shows that the skins are shared, as private copies would
    // push the count above four.
    EXPECT_EQ(worn.size(), 4u);
}

}  // namespace
