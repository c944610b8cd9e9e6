// The game executable: `survival --headless --frames N` runs N frames without a window.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/CommandLine.h"
#include "content/Content.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace {

// A game without its tables can show nothing a player could use, so it stops at once.
bool TablesFailed() {
    return UserDataControl::isExcelLoad && UserDataControl::isExcelLoadFailed;
}

// An installed game keeps its data beside its binary (prefix/bin, prefix/share/survival/assets); a game
// run from its build folder uses the build's assets, the engine's default.
std::string InstalledAssets() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto assets = exe.parent_path().parent_path() / SURVIVAL_INSTALLED_ASSETS;
    return std::filesystem::is_directory(assets, ec) ? assets.string() : std::string();
}

int Run(const CommandLine& line) {
    const char* env = std::getenv("SURVIVAL_DATA");
    if (line.dataDir.empty() && !(env && *env))
        engine::Application::SetStreamingAssetsPath(InstalledAssets());
    engine::Application::SetStreamingAssetsPath(line.dataDir);
    engine::Application::SetPersistentDataPath(line.saveDir);
    content::RegisterAll();
    auto& engine = engine::Engine::Instance();
    engine::Log::Info("survival: starting headless");
    engine::SceneManager::LoadScene("Start");
    const float step = 1.0f / 60.0f;
    int code = 0;
    for (long frame = 0; line.frames < 0 || frame < line.frames; ++frame) {
        engine.Tick(step);
        if (TablesFailed()) {
            engine::Log::Error("survival: the game tables under {} could not be loaded",
                               engine::Application::streamingAssetsPath());
            code = 1;
            break;
        }
        if (line.frames < 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    engine.Reset();  // tears the scene down and writes the key-value store
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    auto line = CommandLine::Parse(argc, argv);
    if (!line.ok()) {
        fmt::print(stderr, "survival: {}\n", line.error);
        return CommandLine::kUsageError;
    }
    if (line.help) {
        fmt::print("{}", CommandLine::Usage());
        return 0;
    }
    if (line.version) {
        fmt::print("{}\n", CommandLine::Version());
        return 0;
    }
    return Run(line);
}
