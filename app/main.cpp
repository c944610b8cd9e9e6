// The game executable: a window by default; `survival --headless --frames N` runs N frames
// without one; `survival --headless --script FILE [--seed N]` plays a test script and exits with
// its result.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/BootCheck.h"
#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "app/WindowFrontEnd.h"
#include "content/Content.h"
#include "data/GameConfigurate.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/window/Window.h"

namespace {

// An installed game keeps its data beside its binary (prefix/bin, prefix/share/survival/assets); a
// game run from its build folder uses the build's assets, the engine's default.
std::string InstalledAssets() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto assets = exe.parent_path().parent_path() / SURVIVAL_INSTALLED_ASSETS;
    return std::filesystem::is_directory(assets, ec) ? assets.string() : std::string();
}

void ChooseFolders(const CommandLine& line) {
    const char* env = std::getenv("SURVIVAL_DATA");
    if (line.dataDir.empty() && !(env && *env))
        engine::Application::SetStreamingAssetsPath(InstalledAssets());
    engine::Application::SetStreamingAssetsPath(line.dataDir);
    engine::Application::SetPersistentDataPath(line.saveDir);
}

// A scene started by name is for tests and screenshots: it must not touch the player's saves.
void UseFreshSaveFolder() {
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

int RunHeadless(long frames) {
    auto& engine = engine::Engine::Instance();
    const float step = 1.0f / 60.0f;
    int code = 0;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        engine.Tick(step);
        if (BootCheck::TablesFailed()) {
            code = BootCheck::ReportTablesFailed();
            break;
        }
        if (frames < 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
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

    ChooseFolders(line);
    GameConfigurate::Test = line.debugTools;
    if (!line.language.empty()) GameConfigurate::Language = line.language;
    if (!line.scene.empty() && line.saveDir.empty()) UseFreshSaveFolder();
    content::RegisterAll();

    if (!line.script.empty()) {
        ScriptRunner::Options options;
        options.scriptPath = line.script;
        if (line.seed >= 0) options.seed = static_cast<uint32_t>(line.seed);
        // With a window the script's screenshot lines draw the frame just played.
        engine::Window window;
        if (!line.headless && window.Open("Survival"))
            options.screenshot = [&window](const std::string& file, std::string& error) {
                window.PumpEvents();
                // A script draws only the frames it shoots: characters first met in this one
                // reach the font atlas at the next draw.
                window.Draw(0.0f);
                window.Draw(0.0f);
                const bool saved = window.SaveScreenshot(file);
                window.Present();
                if (!saved) error = "cannot write " + file;
                return saved;
            };
        const int code = ScriptRunner(options, std::cerr).Run();
        window.Close();
        return code;
    }
    if (line.seed >= 0) engine::Random::InitState(static_cast<uint32_t>(line.seed));

    engine::Log::Info("survival: starting {}", line.headless ? "headless" : "in a window");
    if (line.scene.empty()) {
        engine::SceneManager::LoadScene("Start");
    } else {
        StartInScene(line.scene);
        if (BootCheck::TablesFailed()) {
            const int code = BootCheck::ReportTablesFailed();
            engine::Engine::Instance().Reset();
            return code;
        }
    }
    return line.headless ? RunHeadless(line.frames) : WindowFrontEnd::Run(line.Window());
}
