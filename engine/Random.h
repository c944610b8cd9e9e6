#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace engine {

// The one seedable random source of the game.
class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int min, int max);        // min..max-1; min when max <= min
    static float Range(float min, float max);  // inclusive
    static float value();                      // 0..1 inclusive
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
};

}  // namespace engine
