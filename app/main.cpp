// The game executable: `survival --headless --frames N` runs N frames without a window.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

int main(int argc, char** argv) {
    bool headless = true;  // no window front end yet
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        }
    }
    (void)headless;

    engine::Application::ParseCommandLine(argc, argv);
    content::RegisterAll();
    auto& engine = engine::Engine::Instance();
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
