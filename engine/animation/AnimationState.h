#pragma once
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

// One clip inside an Animation component: its play head and speed.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    float time = 0.0f;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Once;
    bool justStarted = false;  // events at the current time still fire

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

}  // namespace engine
