#pragma once
#include "engine/render/ImageEffect.h"

namespace engine {

// Turns the picture grey while enabled.
class Grayscale : public ImageEffect {
public:
    float rampOffset = 0.0f;
};

}  // namespace engine
