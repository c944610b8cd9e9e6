// The game executable: `survival --headless --frames N` runs N frames without a window;
// `survival --headless --script FILE [--seed N]` plays a test script and exits with its result.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"

int main(int argc, char** argv) {
    bool headless = true;  // no window front end yet
    long frames = -1;
    // Test scripts.
    std::string script;
    long seed = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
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
    (void)headless;

    engine::Application::ParseCommandLine(argc, argv);
    content::RegisterAll();
    auto& engine = engine::Engine::Instance();

    if (!script.empty()) {
        ScriptRunner::Options options;
        options.scriptPath = script;
        if (seed >= 0) options.seed = static_cast<uint32_t>(seed);
        return ScriptRunner(options, std::cerr).Run();
    }
    if (seed >= 0) engine::Random::InitState(static_cast<uint32_t>(seed));

    engine::Log::Info("survival: starting headless");
    engine::SceneManager::LoadScene("Start");
    const float step = 1.0f / 60.0f;
    // Without --frames the game runs in real time until it is stopped.
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        engine.Tick(step);
        if (frames < 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    engine.Reset();  // tears the scene down and writes the key-value store
    return 0;
}
