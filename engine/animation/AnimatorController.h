#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// The small state machine content authors for an Animator: states with a clip each, and
// transitions taken as soon as their conditions on the parameters hold.
class AnimatorController {
public:
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        ConditionMode mode = ConditionMode::If;
        std::string parameter;
        float threshold = 0.0f;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        // When set, the transition waits for this fraction of the source clip to have played.
        float exitTime = -1.0f;
    };

    std::string name;
    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;

    const State* FindState(const std::string& stateName) const;
};

}  // namespace engine
