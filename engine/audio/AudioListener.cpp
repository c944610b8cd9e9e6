/*
 * Keeps the master volume in a function static and clamps it on writing. The first access also
 * adds a shutdown hook that restores full volume and lifts the pause.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"

namespace engine {

namespace {

float& Volume() {
    static float volume = 1.0f;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
            volume = 1.0f;
            AudioListener::pause = false;
        });
    }
    return volume;
}

}  // namespace

float AudioListener::volume() {
    return Volume();
}

void AudioListener::SetVolume(float v) {
    Volume() = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace engine
