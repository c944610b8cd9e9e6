#pragma once

namespace engine {

// A spring with a damper pulling towards a target position (0..1 of its travel).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

}  // namespace engine
