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
constexpr float kFrame = 1.0f / 60.0f;

const std::filesystem::path& Folder() {
    static const auto folder = std::filesystem::temp_directory_path() / "survival_bench_spawn";
    return folder;
}

// A fresh save folder, the store with its tables, game file 1 current and the play scene loaded.
void StartPlayScene() {
    auto& engine = engine::Engine::Instance();
    engine.Reset();
    std::filesystem::remove_all(Folder());
    engine::Application::SetPersistentDataPath(Folder().string());
    content::RegisterAll();
    engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    for (int i = 0; i < 60 && !UserDataControl::isExcelLoad; ++i) engine.Tick(kFrame);
    UserDataControl::mInstance->UpdateCurFileNumber(1);
    engine::SceneManager::LoadScene("PlayerInfo");
    engine.Tick(kFrame);  // the switch happens at the end of this frame
}

// The frames of one run: the slowest, the sum, and how long until the world was built.
struct FrameTimes {
    double slowest = 0.0, total = 0.0, built = 0.0;
    int frames = 0;

    void Run(int n) {
        const auto start = Clock::now();
        for (int f = 0; f < n; ++f) {
            const auto t0 = Clock::now();
            engine::Engine::Instance().Tick(kFrame);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            total += ms;
            if (built == 0.0 && SceneItemInit::mInstance && SceneItemInit::mInstance->IsWorldReady())
                built = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        frames += n;
    }

    void Report(benchmark::State& state) const {
        size_t items = 0;
        for (auto* list : MySceneManager::SceneItemList) items += list->size();
        state.counters["items"] = static_cast<double>(items);
        state.counters["slowest_frame_ms"] = slowest;
        state.counters["mean_frame_ms"] = frames ? total / frames : 0.0;
        state.counters["world_built_ms"] = built;
        engine::Engine::Instance().Reset();
        std::filesystem::remove_all(Folder());
    }
};

// A new game of the shipped world: the spawner scatters its items over the first frames. Timed:
// the frames from the scene's first one until `frames` have run (60 a second).
void BM_NewGameFrames(benchmark::State& state) {
    engine::Log::SetEcho(false);
    content::WorldMapLoader::Shipped();
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        StartPlayScene();
        state.ResumeTiming();
        times.Run(static_cast<int>(state.range(0)));
    }
    times.Report(state);
}
BENCHMARK(BM_NewGameFrames)->Arg(1)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(2);

// A continued game: a new game is saved once, then the play scene is loaded again and restores it
// one item a frame. Timed: the frames of the restore.
void BM_ContinuedGameFrames(benchmark::State& state) {
    engine::Log::SetEcho(false);
    content::WorldMapLoader::Shipped();
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        StartPlayScene();
        for (int i = 0; i < 120; ++i) engine::Engine::Instance().Tick(kFrame);
        GameSaveDirector::mInstance->SaveDataAfterSeconds();
        engine::SceneManager::LoadScene("PlayerInfo");
        engine::Engine::Instance().Tick(kFrame);
        state.ResumeTiming();
        times.Run(static_cast<int>(state.range(0)));
    }
    times.Report(state);
}
BENCHMARK(BM_ContinuedGameFrames)->Arg(700)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
