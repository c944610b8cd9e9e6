#pragma once

namespace engine {

// What a character controller's move touched; flags combine.
enum CollisionFlags : int {
    CollisionNone = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};

}  // namespace engine
