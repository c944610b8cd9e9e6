#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

#include "content/Content.h"
#include "content/map/WorldMapLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSurface.h"

namespace {

using namespace engine;

// What the build step bakes: the play scene's bake sources.
const NavMeshGeometry& PlayWorld() {
    static const NavMeshGeometry geometry = [] {
        Log::SetEcho(false);
        content::RegisterAll();
        NavMeshSurface::SetLoading(false);
        Engine::Instance().Reset();
        SceneManager::LoadScene("PlayerInfo");
        Engine::Instance().Tick(0.0f);
        auto g = NavMeshGeometry::FromScene();
        Engine::Instance().Reset();
        return g;
    }();
    return geometry;
}

const NavMeshData& PlayWorldMesh() {
    static const std::optional<NavMeshData> mesh = NavMeshBuilder::Bake(PlayWorld(), {}, 4);
    return *mesh;
}

// The whole play world, on one thread and on four as the build step bakes it; per_tile counts
// every tile of the grid, with ground or not.
void BM_BakePlayWorld(benchmark::State& state) {
    const auto& geometry = PlayWorld();
    int tiles = 0;
    for (auto _ : state) {
        auto mesh = NavMeshBuilder::Bake(geometry, {}, static_cast<int>(state.range(0)));
        tiles = mesh->tilesX * mesh->tilesZ;
        state.counters["with_ground"] = static_cast<double>(mesh->tiles.size());
        state.counters["bytes"] = static_cast<double>(mesh->Serialize().size());
    }
    state.counters["per_tile"] = benchmark::Counter(
        tiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BakePlayWorld)->Arg(1)->Arg(4)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One frame of N zombies around the start place, each re-sent every frame to a target that
// circles among them at a run.
void BM_CrowdChasingTarget(benchmark::State& state) {
    const NavMeshData& mesh = PlayWorldMesh();
    auto& engine = Engine::Instance();
    engine.Reset();
    NavMesh::Load(mesh);
    const Vector3 centre = content::WorldMapLoader::Shipped()->FindPlace("Start")->position;
    Random::InitState(5);
    std::vector<NavMeshAgent*> agents;
    while (static_cast<int>(agents.size()) < state.range(0)) {
        const float angle = Random::Range(0.0f, 6.2832f), r = Random::Range(20.0f, 60.0f);
        NavMeshHit hit;
        // From below the ground, so the ground is found before any roof.
        const Vector3 at = centre + Vector3(r * std::cos(angle), -5.0f, r * std::sin(angle));
        if (!NavMesh::SamplePosition(at, hit, 1.0f, 10.0f)) continue;
        auto* go = GameObject::Create("Zombie");
        go->transform()->SetPosition(hit.position);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->speed = 8.0f;
        a->stoppingDistance = 2.0f;
        a->avoidancePriority = static_cast<int>(agents.size() % 100);
        agents.push_back(a);
    }
    float t = 0.0f;
    Vector3 goal = centre;
    auto frame = [&] {
        t += 1.0f / 60.0f;
        // The target walks the ground as a player would, never jumping onto a roof.
        const Vector3 target =
            centre + Vector3(30.0f * std::cos(t * 0.15f), 0.0f, 30.0f * std::sin(t * 0.15f));
        NavMeshHit hit;
        if (NavMesh::SamplePosition({target.x, goal.y, target.z}, hit, 2.0f, 1.0f) ||
            NavMesh::SamplePosition(target - Vector3(0, 5, 0), hit, 2.0f, 10.0f))
            goal = hit.position;
        for (auto* a : agents) a->SetDestination(goal);
        engine.Tick(1.0f / 60.0f);
    };
    for (int i = 0; i < 120; ++i) frame();  // paths planned, the crowd on its way
    const uint64_t plansBefore = NavMesh::pathPlanCount();
    for (auto _ : state) frame();
    state.counters["plans_per_frame"] =
        static_cast<double>(NavMesh::pathPlanCount() - plansBefore) / static_cast<double>(state.iterations());
    engine.Reset();
}
BENCHMARK(BM_CrowdChasingTarget)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
