#pragma once
#include "engine/Math.h"

namespace engine {

// Where a sample met the navigation mesh.
struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace engine
