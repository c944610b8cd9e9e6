/*
 * Kinds of light; zero is Spot, though a new Light starts as Point.
 */
#pragma once

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

}  // namespace engine
