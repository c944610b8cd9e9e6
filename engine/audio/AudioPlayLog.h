#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class AudioClip;

// One sound started headless: what, where and how loud (the source's volume times any one-shot
// scale; the listener's volume applies on top).
struct AudioPlay {
    std::shared_ptr<AudioClip> clip;
    std::string clipName;
    Vector3 position{0.0f};
    float volume = 1.0f;
    bool oneShot = false;
    int frame = 0;
};

// Every sound started since the engine last reset, in order.
class AudioPlayLog {
public:
    static void Record(AudioPlay play);
    static const std::vector<AudioPlay>& Plays();
    // Plays of the clip with this name.
    static int Count(const std::string& clipName);
    static void Clear();
};

}  // namespace engine
