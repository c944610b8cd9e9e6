#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/map/WorldMapLoader.h"
#include "content/scenes/playerinfo/World.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/physics/Physics.h"

namespace {

// The world files alone, from memory: pictures and tables parsed and checked.
void BM_ParseWorldFiles(benchmark::State& state) {
    engine::Engine::Instance().Reset();
    auto files = content::WorldMapLoader::ReadShipped();
    for (auto _ : state) {
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(content::WorldMapLoader::Parse(files, {}, errors));
    }
}
BENCHMARK(BM_ParseWorldFiles)->Unit(benchmark::kMillisecond);

// Building the play scene with the whole world, up to the end of its first frame with a physics
// step and a first ray (the world files are read once per run, before).
void BM_BuildPlayerInfoScene(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    engine::Log::SetEcho(false);
    content::WorldMapLoader::Shipped();
    for (auto _ : state) {
        state.PauseTiming();
        engine.Reset();
        content::RegisterAll();
        engine::SceneManager::LoadScene("PlayerInfo");
        state.ResumeTiming();
        engine.Tick(1.0f / 60.0f);  // the switch happens at the end of this frame
        engine.Tick(0.02f);         // first frame: Start and a physics step
        // A first query brings every collider into the physics world.
        benchmark::DoNotOptimize(engine::Physics::Raycast({0.0f, 200.0f, 0.0f}, {0.0f, -1.0f, 0.0f}));
    }
    if (!engine::GameObject::Find("Terrain")) state.SkipWithError("the scene has no terrain");
    engine.Reset();
}
BENCHMARK(BM_BuildPlayerInfoScene)->Unit(benchmark::kMillisecond);

// What the tree manager adds when it builds the tree and rock nodes.
void BM_InstantiateTreeAndRockNodes(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        engine.Reset();
        content::RegisterAll();
        state.ResumeTiming();
        for (const char* path : {content::playerinfo::kTreeNodePath, content::playerinfo::kMineralNodePath})
            engine::Resources::Load<engine::ObjectTemplate>(path)->Instantiate();
    }
    engine.Reset();
}
BENCHMARK(BM_InstantiateTreeAndRockNodes)->Unit(benchmark::kMillisecond);

}  // namespace
