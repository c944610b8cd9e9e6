// One frame of the play scene with 2,000 primitives and the full HUD: headless, and drawn in a
// window (run under Xvfb, or with SDL_VIDEODRIVER=offscreen).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/Content.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/Terrain.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/SceneBatch.h"
#include "engine/window/Window.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Runs anew for each benchmark, and again whenever the library repeats one to settle its iteration
// count. The static flag keeps the registration and the emptying of the data folder to the first
// run; the scene itself is rebuilt each time.
void BuildPlaySceneWith2000Primitives() {
    static bool registered = false;
    if (!registered) {
        engine::Log::SetEcho(false);
        auto dir = std::filesystem::temp_directory_path() / "survival-render-bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir.string());
        content::RegisterAll();
        registered = true;
    }
    auto& engine = engine::Engine::Instance();
    engine.Reset();
    engine::SceneManager::LoadScene("Start");
    // Waits for the tables before the play scene is loaded. The limit of 600 frames, ten seconds
    // of game time, keeps a load that never ends from hanging the run; if the flag is already set,
    // no frame is run here.
    for (int i = 0; i < 600 && !UserDataControl::isExcelLoad; ++i) engine.Tick(kStep);
    engine::SceneManager::LoadScene("PlayerInfo");
    engine.Tick(kStep);

    // Everything stands on the world's ground.
    auto ground = [](float x, float z) {
        // The sampled height is relative to the terrain, so the terrain's own y is added. Without
        // a terrain the ground counts as 0.
        engine::Terrain* t = engine::Terrain::activeTerrain();
        return t ? t->GetPosition().y + t->SampleHeight({x, 0.0f, z}) : 0.0f;
    };
    auto* eye = engine::GameObject::Create("Bench Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0.0f, ground(0.0f, -20.0f) + 6.0f, -20.0f});
    eye->transform()->SetRotation(engine::Math::Euler(12.0f, 0.0f, 0.0f));
    eye->AddComponent<engine::Camera>();
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Math::Euler(50.0f, -30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = {0.6f, 0.65f, 0.7f, 1.0f};
    engine::RenderSettings::fogDensity = 0.01f;

    const engine::PrimitiveType meshes[] = {engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere,
                                            engine::PrimitiveType::Cylinder, engine::PrimitiveType::Capsule};
    for (int i = 0; i < 2000; ++i) {
        auto* go = engine::GameObject::Create("Prop");
        // Fifty columns and forty rows, 3 apart: x runs from -75 to 72 and z from 0 to 117. The
        // division is on integers, so prop 1234 is in column 34 of row 24, at x 27 and z 72, and
        // is a cylinder because 1234 % 4 is 2.
        float x = (i % 50) * 3.0f - 75.0f, z = (i / 50) * 3.0f;
        go->transform()->SetPosition({x, ground(x, z) + 0.5f, z});
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->mesh = meshes[i % 4];
        // Red has seven steps and blue five, so the colours repeat after 35 props.
        r->material()->SetColor({0.3f + (i % 7) * 0.1f, 0.4f, 0.3f + (i % 5) * 0.1f, 1.0f});
    }
    // Gives the new objects their first frame here, outside the timed loops.
    engine.Tick(kStep);
}

void BM_PlaySceneFrameHeadless(benchmark::State& state) {
    BuildPlaySceneWith2000Primitives();
    auto& engine = engine::Engine::Instance();
    for (auto _ : state) engine.Tick(kStep);
    engine.Reset();
}
BENCHMARK(BM_PlaySceneFrameHeadless)->Unit(benchmark::kMillisecond);

// Gathering what to draw, without a GPU.
void BM_PlaySceneBatch(benchmark::State& state) {
    BuildPlaySceneWith2000Primitives();
    engine::SceneBatch batch;
    // Made after the scene is built and only once, so the loop times Collect alone.
    const engine::CameraView view = engine::CameraView::ForScene(1136.0f / 640.0f);
    for (auto _ : state) {
        batch.Collect(view);
        benchmark::DoNotOptimize(batch.instances.data());
    }
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_PlaySceneBatch)->Unit(benchmark::kMillisecond);

// The tick, then drawing the world and the HUD, then showing it.
void BM_PlaySceneFrameInWindow(benchmark::State& state) {
    engine::Window window;
    // Opening comes before the costly scene, so a machine without a display skips the benchmark at
    // once, with the window's own error as the reason.
    if (!window.Open("bench")) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    BuildPlaySceneWith2000Primitives();
    auto& engine = engine::Engine::Instance();
    window.Draw(kStep);  // builds the font for the HUD's texts
    window.Present();
    for (auto _ : state) {
        window.PumpEvents();
        engine.Tick(kStep);
        window.Draw(kStep);
        window.Present();
    }
    // Read before the engine is reset and the window closed, while the renderer still holds the
    // batch of the last frame drawn.
    state.counters["primitives"] = static_cast<double>(window.renderer().batch().InstanceCount());
    engine.Reset();
    window.Close();
}
BENCHMARK(BM_PlaySceneFrameInWindow)->Unit(benchmark::kMillisecond);

}  // namespace
