// The game executable: a window by default; `survival --headless --frames N` runs N frames
// without one; `survival --headless --script FILE [--seed N]` plays a test script and exits with
// its result.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/ScriptRunner.h"
#include "app/WindowFrontEnd.h"
#include "app/WindowOptions.h"
#include "content/Content.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"

namespace {

int RunHeadless(long frames) {
    auto& engine = engine::Engine::Instance();
    const float step = 1.0f / 60.0f;
    // Without --frames the game runs in real time until it is stopped.
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        engine.Tick(step);
        if (frames < 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    engine.Reset();  // tears the scene down and writes the key-value store
    return 0;
}

// A scene started by name is for tests and screenshots: it must not touch the player's saves.
void UseFreshSaveFolder(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with("--save-dir")) return;
    auto dir =
        std::filesystem::temp_directory_path() /
        ("survival-scene-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
}

// The data store lives in the start scene: it loads the tables there first, then the game goes
// to the named scene.
void StartInScene(const std::string& scene) {
    auto& engine = engine::Engine::Instance();
    engine::SceneManager::LoadScene("Start");
    for (int frame = 0; frame < 600 && !UserDataControl::isExcelLoad; ++frame) engine.Tick(1.0f / 60.0f);
    if (!UserDataControl::isExcelLoad) engine::Log::Warning("survival: the tables did not load");
    engine::SceneManager::LoadScene(scene);
    engine.Tick(1.0f / 60.0f);
}

}  // namespace

int main(int argc, char** argv) {
    WindowOptions window = WindowOptions::Parse(argc, argv);
    if (window.help) {
        std::fputs(WindowOptions::Usage(), stdout);
        return 0;
    }
    if (!window.error.empty()) {
        std::fprintf(stderr, "survival: %s\n%s", window.error.c_str(), WindowOptions::Usage());
        return 2;
    }
    // Test scripts.
    std::string script;
    long seed = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            script = argv[++i];
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seed = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || seed < 0 || seed > 0xFFFFFFFFL) {
                std::cerr << "survival: --seed takes a whole number from 0 to 4294967295\n";
                return 2;
            }
        }
    }

    engine::Application::ParseCommandLine(argc, argv);
    if (!window.scene.empty()) UseFreshSaveFolder(argc, argv);
    content::RegisterAll();

    if (!script.empty()) {
        ScriptRunner::Options options;
        options.scriptPath = script;
        if (seed >= 0) options.seed = static_cast<uint32_t>(seed);
        return ScriptRunner(options, std::cerr).Run();
    }
    if (seed >= 0) engine::Random::InitState(static_cast<uint32_t>(seed));

    engine::Log::Info("survival: starting {}", window.headless ? "headless" : "in a window");
    if (window.scene.empty())
        engine::SceneManager::LoadScene("Start");
    else
        StartInScene(window.scene);
    return window.headless ? RunHeadless(window.frames) : WindowFrontEnd::Run(window);
}
