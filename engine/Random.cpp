/*
 * One shared generator feeds every draw, so each call moves the sequence on for the calls after
 * it. It starts from a fixed seed until InitState sets another.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {
std::mt19937& Source() {
    static std::mt19937 gen(5489u);
    return gen;
}
// Uniform in [0, 1], both ends reachable; std distributions are avoided so runs repeat exactly.
double Unit() {
    return static_cast<double>(Source()()) / 4294967295.0;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Source().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as the span may not fit an int: from -2147483648 to 2147483647
    // it is 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t r = (static_cast<uint64_t>(Source()()) << 32) | Source()();
    // For Range(3, 7) the span is 4, so a remainder of 0 to 3 gives 3 to 6.
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (max - min) * Unit());
}

float Random::value() {
    return static_cast<float>(Unit());
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Redrawing points outside the sphere keeps the density even, but the number of draws
        // varies.
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 v = insideUnitSphere();
        float len = glm::length(v);
        // Too short a vector has no dependable direction, and a zero length would give NaN.
        if (len > 1e-3f) return v / len;
    }
}

}  // namespace engine
