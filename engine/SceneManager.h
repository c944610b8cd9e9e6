#pragma once
#include <functional>
#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

// Scenes are builder functions registered by name. A switch happens at the end of a frame: every
// object not kept across scenes is destroyed, then the new scene is built and comes alive.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);

    // Switches at the end of this frame; an unknown name is logged and changes nothing.
    static void LoadScene(const std::string& name);
    // Loads over the next frames; progress waits at 0.9 until the activation is allowed, and the
    // switch happens at the end of that frame. An unknown name never gets past 0.
    static AsyncOperation LoadSceneAsync(const std::string& name);

    // Empty before the first scene.
    static std::string activeSceneName();
};

}  // namespace engine
