#pragma once

namespace engine {

// Once: stops and rewinds at the end; Loop: starts over; ClampForever: holds the last frame.
// Default: a clip's own mode that defers to its Animation component's.
enum class WrapMode { Once, Loop, ClampForever, Default };

}  // namespace engine
