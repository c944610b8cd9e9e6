/*
 * Lists the force modes with explicit values, which are not consecutive.
 */
#pragma once

namespace engine {

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

}  // namespace engine
