/*
 * Runs scene changes at one fixed point of the frame. Load requests only leave a name or a list
 * entry in the shared state; the SceneSwitch hook later serves the direct request first, then
 * advances the background loads. A switch destroys the old scene's objects, resets the render
 * settings and runs the builder registered under the name.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

// A background load reaches the activation mark in this many frames.
constexpr float kProgressPerFrame = 0.45f;
constexpr float kActivationMark = 0.9f;

struct PendingAsync {
    std::string scene;
    AsyncOperation op;
    // Settled when the load is requested; registering the scene afterwards does not revive it.
    bool known;
};

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::optional<std::string> pendingSwitch;
    std::vector<PendingAsync> loads;
};

State& S() {
    static State state;
    return state;
}

void Switch(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) return;
    auto& engine = Engine::Instance();
    engine.DestroySceneObjects();
    // Fog, ambient light and sky belong to the scene that set them: the menu after a night of
    // play starts from the defaults again.
    RenderSettings::Reset();
    // Set before the builder runs, so the builder already sees the new name as active.
    S().active = name;
    Log::Info("SceneManager: scene {}", name);
    SceneManager::Builder builder = it->second;  // the builder may register scenes
    engine.BeginBuild();
    builder();
    engine.EndBuild();
}

// Takes the whole list out and puts back what is unfinished, in order. From progress 0 a load goes
// to 0.45, then 0.9, and can activate on the third pass.
void AdvanceLoads() {
    auto loads = std::move(S().loads);
    S().loads.clear();
    std::optional<std::string> activate;
    for (auto& load : loads) {
        if (!load.known) continue;  // dropped: it can never finish
        if (load.op.progress() < kActivationMark) {
            load.op.SetProgress(std::min(kActivationMark, load.op.progress() + kProgressPerFrame));
            S().loads.push_back(std::move(load));
            continue;
        }
        // One load activates per pass; another that is ready waits at the mark.
        if (!load.op.allowSceneActivation() || activate) {
            S().loads.push_back(std::move(load));
            continue;
        }
        activate = load.scene;
        load.op.MarkDone();
    }
    // Switching only after the loop lets a builder queue new loads without disturbing the pass.
    if (activate) Switch(*activate);
}

void OnSceneSwitchPhase() {
    // The slot is emptied before the builder runs, so a LoadScene call inside it is kept for the
    // next run of this phase.
    if (auto name = std::exchange(S().pendingSwitch, std::nullopt)) Switch(*name);
    AdvanceLoads();
}

void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::SceneSwitch, OnSceneSwitchPhase);
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
        S().active.clear();
        S().pendingSwitch.reset();
        S().loads.clear();
    });
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    EnsureHooks();
    S().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return S().builders.count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    EnsureHooks();
    if (!HasScene(name)) {
        Log::Error("SceneManager: no scene named '{}'", name);
        return;
    }
    // A later call in the same frame overwrites this, so the last name wins.
    S().pendingSwitch = name;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    EnsureHooks();
    AsyncOperation op;
    bool known = HasScene(name);
    if (!known) Log::Error("SceneManager: no scene named '{}'", name);
    S().loads.push_back({name, op, known});
    return op;
}

std::string SceneManager::activeSceneName() {
    return S().active;
}

}  // namespace engine
