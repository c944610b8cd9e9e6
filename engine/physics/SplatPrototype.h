#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {

// One ground texture layer of a terrain.
struct SplatPrototype {
    std::string texture;
    Vector2 tileSize{15.0f, 15.0f};
    Color color{1.0f};  // what the window draws for it
};

}  // namespace engine
