#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "content/Content.h"
#include "content/map/WorldMapLoader.h"
#include "data/GameSaveDirector.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "world/MySceneManager.h"
#include "world/SceneItemInit.h"

namespace {

using Clock = std::chrono::steady_clock;

// A new game of the shipped world: the store loads its tables, the play scene is built, and the
// spawner scatters its items over the following frames. Timed: the frames from the scene's first
// one until `frames` have run (60 a second), with the slowest frame and the items made.
void BM_NewGameFrames(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    engine::Log::SetEcho(false);
    content::WorldMapLoader::Shipped();
    const auto folder = std::filesystem::temp_directory_path() / "survival_bench_spawn";
    const int frames = static_cast<int>(state.range(0));
    double slowest = 0.0, spawnPass = 0.0, total = 0.0;
    size_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Reset();
        std::filesystem::remove_all(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        content::RegisterAll();
        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) engine.Tick(1.0f / 60.0f);
        UserDataControl::mInstance->UpdateCurFileNumber(1);
        engine::SceneManager::LoadScene("PlayerInfo");
        engine.Tick(1.0f / 60.0f);  // the switch happens at the end of this frame
        state.ResumeTiming();
        const auto start = Clock::now();
        for (int f = 0; f < frames; ++f) {
            const auto t0 = Clock::now();
            engine.Tick(1.0f / 60.0f);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            total += ms;
            if (spawnPass == 0.0 && SceneItemInit::mInstance && SceneItemInit::mInstance->IsWorldReady())
                spawnPass = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        items = 0;
        for (auto* list : MySceneManager::SceneItemList) items += list->size();
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["spawn_pass_ms"] = spawnPass;
    state.counters["items"] = static_cast<double>(items);
    state.counters["mean_frame_ms"] =
        total / (static_cast<double>(frames) * static_cast<double>(state.iterations()));
    engine.Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NewGameFrames)->Arg(1)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(2);

// A continued game of the shipped world: a new game is saved once, then the play scene is loaded
// again and restores it one item a frame. Timed: the frames of the restore, as above.
void BM_ContinuedGameFrames(benchmark::State& state) {
    auto& engine = engine::Engine::Instance();
    engine::Log::SetEcho(false);
    content::WorldMapLoader::Shipped();
    const auto folder = std::filesystem::temp_directory_path() / "survival_bench_restore";
    const int frames = static_cast<int>(state.range(0));
    double slowest = 0.0, restore = 0.0, total = 0.0;
    size_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Reset();
        std::filesystem::remove_all(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        content::RegisterAll();
        engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) engine.Tick(1.0f / 60.0f);
        UserDataControl::mInstance->UpdateCurFileNumber(1);
        engine::SceneManager::LoadScene("PlayerInfo");
        for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);
        GameSaveDirector::mInstance->SaveDataAfterSeconds();
        engine::SceneManager::LoadScene("PlayerInfo");
        engine.Tick(1.0f / 60.0f);
        state.ResumeTiming();
        const auto start = Clock::now();
        for (int f = 0; f < frames; ++f) {
            const auto t0 = Clock::now();
            engine.Tick(1.0f / 60.0f);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            total += ms;
            if (restore == 0.0 && SceneItemInit::mInstance->IsWorldReady())
                restore = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        items = 0;
        for (auto* list : MySceneManager::SceneItemList) items += list->size();
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["restore_ms"] = restore;
    state.counters["items"] = static_cast<double>(items);
    state.counters["mean_frame_ms"] =
        total / (static_cast<double>(frames) * static_cast<double>(state.iterations()));
    engine.Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ContinuedGameFrames)->Arg(700)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
