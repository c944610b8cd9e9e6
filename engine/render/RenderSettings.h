#pragma once
#include <memory>

#include "engine/Math.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's lighting and fog; back to these values when the engine resets.
struct RenderSettings {
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    static inline float ambientIntensity = 1.0f;
    static inline std::shared_ptr<Material> skybox;

    static void Reset();
    // Makes the engine's reset restore the defaults; runs once, from any file that includes this.
    static bool InstallResetHook();
};

inline const bool kRenderSettingsResetHook = RenderSettings::InstallResetHook();

}  // namespace engine
