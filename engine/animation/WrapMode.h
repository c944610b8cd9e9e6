#pragma once

namespace engine {

// Once: stops and rewinds at the end; Loop: starts over; ClampForever: holds the last frame.
enum class WrapMode { Once, Loop, ClampForever };

}  // namespace engine
