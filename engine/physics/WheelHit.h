#pragma once
#include "engine/Math.h"

namespace engine {

class Collider;

// Where a wheel touches the ground. Slips are speeds in units per second: forward is the tyre's
// rolling speed minus the ground speed along the wheel, sideways the ground speed across it.
struct WheelHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 forwardDir{0.0f};
    Vector3 sidewaysDir{0.0f};
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
};

}  // namespace engine
