#pragma once
#include "engine/Math.h"

namespace engine {

// One pointer's event, positions in screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = -1;  // a finger's id, or -1 for the mouse
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
};

}  // namespace engine
