#pragma once
#include "engine/Math.h"

namespace engine {

// A half-line in world space; the direction is kept normalised.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Math::Normalize(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
