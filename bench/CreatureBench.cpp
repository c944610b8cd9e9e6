#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "content/Content.h"
#include "content/templates/CreatureTemplates.h"
#include "creatures/AIAnimator.h"
#include "creatures/EnemySpawner.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "player/AttributesManager.h"

namespace {

using namespace engine;

const char* const kKinds[] = {"ZombieMan (PT)", "ZombieMan (JC) ", "ZombieMan (JR) ", "ZombieMan (QT) ",
                              "BigZombie",      "DogOne",          "NoHandZombie (1)"};

// One frame of the play scene with the whole world and its HUD, and N hostile creatures that see,
// hear and chase a player running in a circle round the start place, their hits landing (his
// health is topped up so that he never dies). The spawn boxes are paused to hold N steady.
void BM_PlaySceneCreaturesChasing(benchmark::State& state) {
    auto& engine = Engine::Instance();
    Log::SetEcho(false);
    engine.Reset();
    content::RegisterAll();
    SceneManager::LoadScene("PlayerInfo");
    engine.Tick(1.0f / 60.0f);
    engine.Tick(1.0f / 60.0f);
    auto* player = GameObject::FindWithTag("Player");
    if (!player || !NavMesh::isLoaded()) {
        state.SkipWithError("no player or no navigation mesh");
        return;
    }
    for (auto* box : GameObject::Find("ZombieAIManager")->GetComponentsInChildren<EnemySpawner>())
        box->StopRefresh();

    const Vector3 centre = player->transform()->position();
    Random::InitState(5);
    int made = 0;
    while (made < state.range(0)) {
        const float angle = Random::Range(0.0f, 6.2832f), r = Random::Range(8.0f, 18.0f);
        NavMeshHit hit;
        const Vector3 at = centre + Vector3(r * std::cos(angle), -5.0f, r * std::sin(angle));
        if (!NavMesh::SamplePosition(at, hit, 1.0f, 10.0f)) continue;
        auto original =
            Resources::Load<ObjectTemplate>(std::string(content::kCreatureFolder) + kKinds[made % 7]);
        auto* go = original->Instantiate(hit.position, Quaternion(1, 0, 0, 0),
                                         GameObject::Find("AllZombie")->transform());
        go->GetComponent<AIAnimator>()->AttackSoon();
        ++made;
    }
    float t = 0.0f;
    auto frame = [&] {
        t += 1.0f / 60.0f;
        NavMeshHit hit;
        const Vector3 run = centre + Vector3(12.0f * std::cos(t * 0.4f), -5.0f, 12.0f * std::sin(t * 0.4f));
        if (NavMesh::SamplePosition(run, hit, 2.0f, 10.0f))
            player->transform()->SetPosition(hit.position + Vector3(0.0f, 1.05f, 0.0f));
        if (auto* attributes = AttributesManager::mInstance) attributes->GetBasicRoleAttributes().hp = 100.0f;
        engine.Tick(1.0f / 60.0f);
    };
    for (int i = 0; i < 180; ++i) frame();  // senses turned, paths planned, the crowd at the player
    int chasing = 0;
    for (auto _ : state) frame();
    for (auto* go : GameObject::FindGameObjectsWithTag("Zombie"))
        if (auto* ai = go->GetComponent<AIAnimator>(); ai && ai->state >= AIAnimator::EMEMY_CHASE) ++chasing;
    state.counters["hunting"] = chasing;
    engine.Reset();
}
BENCHMARK(BM_PlaySceneCreaturesChasing)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
