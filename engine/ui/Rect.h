/*
 * Plain rectangle arithmetic on a corner and a size, where the far corner, the centre and the hit
 * test are worked out on each call.
 */
#pragma once
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: x and y its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Both edges count as inside, so rectangles that share an edge both contain a point on it.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
