/*
 * Choices for a camera's clearFlags, numbered from 1, so zero names none.
 */
#pragma once

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

}  // namespace engine
