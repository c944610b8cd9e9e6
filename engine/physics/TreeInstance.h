#pragma once
#include "engine/Math.h"

namespace engine {

// One tree drawn by a terrain; position is normalised to 0..1 over the terrain's size.
struct TreeInstance {
    Vector3 position{0.0f};
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    float rotation = 0.0f;  // radians
    Color color{1.0f};
    Color lightmapColor{1.0f};
    int prototypeIndex = 0;
};

}  // namespace engine
