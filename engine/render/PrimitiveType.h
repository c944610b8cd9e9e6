#pragma once

namespace engine {

// The meshes the engine draws without art.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane };

}  // namespace engine
