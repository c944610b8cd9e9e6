#pragma once
#include "engine/Behaviour.h"

namespace engine {

// The ears of the scene, usually on the main camera. `volume` is the master volume of all sound.
class AudioListener : public Behaviour {
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float v);
    static inline bool pause = false;
};

}  // namespace engine
