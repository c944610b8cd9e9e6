#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"

namespace {

using namespace engine;

// A stand-in for the play world until its content lands: rolling terrain of `side` metres with
// the play world's density of buildings (300 per km²) and rocks (1500 per km²).
void BuildTestWorld(float side) {
    Random::InitState(11);
    const int resolution = static_cast<int>(side / 2.0f) + 1;  // 2 m samples
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(resolution);
    data->SetSize({side, 50.0f, side});
    std::vector<float> h(static_cast<size_t>(resolution) * resolution);
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x)
            h[z * resolution + x] = 0.1f + 0.06f * std::sin(x * 0.05f) * std::cos(z * 0.04f);
    data->SetHeights(0, 0, resolution, resolution, h);
    auto* terrain = GameObject::Create("Terrain");
    terrain->transform()->SetPosition({-side / 2, 0, -side / 2});
    terrain->AddComponent<Terrain>()->terrainData = data;
    terrain->AddComponent<TerrainCollider>()->SetTerrainData(data);
    terrain->AddComponent<NavMeshSource>();

    auto ground = [&](float x, float z) {
        return data->GetInterpolatedHeight((x + side / 2) / side, (z + side / 2) / side);
    };
    auto place = [&](const char* name, int count, float minSize, float maxSize, float maxHeight) {
        for (int i = 0; i < count; ++i) {
            const float x = Random::Range(-side / 2, side / 2), z = Random::Range(-side / 2, side / 2);
            const Vector3 size{Random::Range(minSize, maxSize), Random::Range(minSize * 0.5f, maxHeight),
                               Random::Range(minSize, maxSize)};
            auto* go = GameObject::Create(name);
            go->transform()->SetPosition({x, ground(x, z) + size.y * 0.5f - 0.5f, z});
            go->transform()->SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
            go->AddComponent<BoxCollider>()->SetSize(size);
            go->AddComponent<NavMeshSource>();
        }
    };
    const float km2 = side * side / 1e6f;
    place("Building", static_cast<int>(300 * km2), 6.0f, 20.0f, 8.0f);
    place("Rock", static_cast<int>(1500 * km2), 1.0f, 3.0f, 2.0f);
}

// The whole 1000 m world, baked once on four threads for the crowd benchmarks.
const NavMeshData& PlayWorldMesh() {
    static std::optional<NavMeshData> mesh = [] {
        Engine::Instance().Reset();
        BuildTestWorld(1000.0f);
        auto m = NavMeshBuilder::Bake(NavMeshGeometry::FromScene(), {}, 4);
        Engine::Instance().Reset();
        return m;
    }();
    return *mesh;
}

// Bake time per tile, single-threaded, over a 4 x 4 tile piece of the test world.
void BM_BakeTile(benchmark::State& state) {
    Engine::Instance().Reset();
    const NavMeshBuildSettings settings;
    BuildTestWorld(4 * settings.tileWorldSize());
    const auto geometry = NavMeshGeometry::FromScene();
    int tiles = 0;
    for (auto _ : state) {
        auto mesh = NavMeshBuilder::Bake(geometry, settings, 1);
        tiles = mesh->tilesX * mesh->tilesZ;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["tiles"] = tiles;
    state.counters["per_tile"] = benchmark::Counter(
        tiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Instance().Reset();
}
BENCHMARK(BM_BakeTile)->Unit(benchmark::kMillisecond);

// The whole test world on four threads, as the build step bakes it.
void BM_BakePlayWorld(benchmark::State& state) {
    Engine::Instance().Reset();
    BuildTestWorld(1000.0f);
    const auto geometry = NavMeshGeometry::FromScene();
    size_t withGround = 0;
    for (auto _ : state) {
        auto mesh = NavMeshBuilder::Bake(geometry, {}, 4);
        withGround = mesh->tiles.size();
        state.counters["bytes"] = static_cast<double>(mesh->Serialize().size());
    }
    state.counters["tiles"] = static_cast<double>(withGround);
    Engine::Instance().Reset();
}
BENCHMARK(BM_BakePlayWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame of N agents re-sent every frame to a target circling among them at running speed.
void BM_CrowdChasingTarget(benchmark::State& state) {
    const NavMeshData& mesh = PlayWorldMesh();
    auto& engine = Engine::Instance();
    engine.Reset();
    NavMesh::Load(mesh);
    Random::InitState(5);
    std::vector<NavMeshAgent*> agents;
    while (static_cast<int>(agents.size()) < state.range(0)) {
        const float angle = Random::Range(0.0f, 6.2832f), r = Random::Range(20.0f, 60.0f);
        NavMeshHit hit;
        // From below the ground, so the ground is found before any roof.
        if (!NavMesh::SamplePosition({r * std::cos(angle), 0, r * std::sin(angle)}, hit, 1.0f, 10.0f))
            continue;
        auto* go = GameObject::Create("Zombie");
        go->transform()->SetPosition(hit.position);
        auto* a = go->AddComponent<NavMeshAgent>();
        a->speed = 8.0f;
        a->stoppingDistance = 2.0f;
        a->avoidancePriority = static_cast<int>(agents.size() % 100);
        agents.push_back(a);
    }
    float t = 0.0f;
    Vector3 goal{30.0f, 0.0f, 0.0f};
    auto frame = [&] {
        t += 1.0f / 60.0f;
        // The target walks the ground as a player would, never jumping onto a roof.
        const Vector3 target{30.0f * std::cos(t * 0.15f), goal.y, 30.0f * std::sin(t * 0.15f)};
        NavMeshHit hit;
        if (NavMesh::SamplePosition(target, hit, 2.0f, 1.0f) ||
            NavMesh::SamplePosition(target * Vector3(1, 0, 1), hit, 2.0f, 10.0f))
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
