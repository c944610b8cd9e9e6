#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/physics/RaycastHit.h"

// Where walking creatures put their feet: ground points, patrol legs and the water check.
class CreatureGround {
public:
    // The point where a ray straight down from `position` first hits solid ground (the creature's
    // own colliders passed over), or `position` itself.
    static engine::Vector3 Below(const engine::GameObject* self, const engine::Vector3& position,
                                 float length);
    // A whole-metre offset within half the object's own scale on x and z; none at unit scale.
    static engine::Vector3 OffsetWithinScale(const engine::Transform& t);
    // A patrol leg of `distance` times 0.5 to 1: straight behind, or ahead within 60 degrees.
    static engine::Vector3 LegBehind(const engine::Transform& t, float distance);
    static engine::Vector3 LegAhead(const engine::Transform& t, float distance);
    // Whether the first thing under `position` (a ray from 40 m above it, 100 m long) is water.
    static bool OverWater(const engine::GameObject* self, const engine::Vector3& position,
                          engine::RaycastHit& hit);

    // Water underfoot changes only with the place: a creature that has not moved a metre since the
    // last check is not cast for again.
    struct WaterWatch {
        static constexpr float kStep = 1.0f;
        bool checked = false;
        engine::Vector3 at{0.0f};
        bool Due(const engine::Vector3& here) {
            if (checked && engine::Math::Distance(here, at) < kStep) return false;
            checked = true;
            at = here;
            return true;
        }
    };
};
