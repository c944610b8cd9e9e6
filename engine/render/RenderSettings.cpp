/*
 * Puts the static lighting and fog settings back to their starting values when the engine shuts
 * down, and lets go of the skybox.
 */
#include "engine/render/RenderSettings.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace engine {

bool RenderSettings::InstallResetHook() {
    // The function-local static adds the hook on the first call only.
    static const bool installed = [] {
        Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { RenderSettings::Reset(); });
        return true;
    }();
    return installed;
}

void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    ambientIntensity = 1.0f;
    skybox.reset();
}

}  // namespace engine
