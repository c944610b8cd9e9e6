#pragma once
#include <optional>
#include <string>

namespace engine {

// A call by name on the animated object when the play head reaches `time` within the clip.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::optional<float> floatParameter;
};

}  // namespace engine
