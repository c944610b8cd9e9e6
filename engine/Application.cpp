/*
 * Resolves the game's two folders and opens URLs, with all settings held in one process-wide
 * State. The path getters work out their answer on each call, so a folder set later, by a setter
 * or through ParseCommandLine, affects only the calls that follow. OpenURL records the address in
 * the same State and starts a browser if the windowed flag is set.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"

extern char** environ;

namespace engine {

namespace {

struct State {
    std::optional<std::string> streamingAssets;
    std::optional<std::string> persistentData;
    std::vector<std::string> openedURLs;
    bool windowed = false;
};

State& S() {
    static State state;
    return state;
}

std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice is tried.
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

void EnsureHooks() {
    // OpenURL comes here on every call; the flag keeps the hook from being added again each time.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // The folders are the process's configuration and outlive a reset; what was opened does not.
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { S().openedURLs.clear(); });
}

// The URL goes to xdg-open as one argument, never through a shell.
void LaunchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Application: could not start xdg-open for {}", url);
        return;
    }
    // Blocks the caller until xdg-open exits and reaps the child, which would otherwise stay
    // behind as a zombie process. The exit status is not looked at.
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

std::string Application::streamingAssetsPath() {
    if (S().streamingAssets) return *S().streamingAssets;
    if (auto env = Env("SURVIVAL_DATA")) return *env;
    return SURVIVAL_ASSETS_DIR;
}

std::string Application::persistentDataPath() {
    if (S().persistentData) return *S().persistentData;
    if (auto env = Env("SURVIVAL_SAVE_DIR")) return *env;
    // The game's own variable is used as it is, while the shared bases get a subfolder:
    // HOME=/home/u alone gives /home/u/.local/share/survival. With none of them set, the path is
    // relative to the working directory.
    if (auto xdg = Env("XDG_DATA_HOME")) return *xdg + "/survival";
    if (auto home = Env("HOME")) return *home + "/.local/share/survival";
    return ".local/share/survival";
}

void Application::ParseCommandLine(int argc, const char* const* argv) {
    // Returns the folder if `arg` is this flag. In the two-word form it also advances `i`, so the
    // folder is not read as a flag itself: for "--data d --save-dir=s", `i` goes from 1 to 2, and
    // the loop continues at 3.
    auto take = [&](std::string_view arg, std::string_view flag, int& i) -> std::optional<std::string> {
        if (arg == flag) {
            if (i + 1 >= argc) {
                Log::Warning("Application: {} needs a folder", flag);
                return std::nullopt;
            }
            return std::string(argv[++i]);
        }
        std::string prefix = std::string(flag) + "=";
        if (arg.starts_with(prefix)) return std::string(arg.substr(prefix.size()));
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (auto v = take(arg, "--data", i))
            SetStreamingAssetsPath(*v);
        else if (auto w = take(arg, "--save-dir", i))
            SetPersistentDataPath(*w);
    }
}

void Application::SetStreamingAssetsPath(const std::string& path) {
    // An empty path, as from "--data=", leaves the earlier choice in place.
    if (path.empty()) return;
    S().streamingAssets = path;
}

void Application::SetPersistentDataPath(const std::string& path) {
    if (path.empty()) return;
    S().persistentData = path;
}

void Application::OpenURL(const std::string& url) {
    EnsureHooks();
    Log::Info("Application: open URL {}", url);
    S().openedURLs.push_back(url);
    if (S().windowed) LaunchBrowser(url);
}

const std::vector<std::string>& Application::openedURLs() {
    return S().openedURLs;
}

void Application::SetWindowed(bool windowed) {
    S().windowed = windowed;
}
bool Application::isWindowed() {
    return S().windowed;
}

}  // namespace engine
