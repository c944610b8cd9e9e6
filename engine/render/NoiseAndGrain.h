#pragma once
#include "engine/render/ImageEffect.h"

namespace engine {

// Film noise over the picture while enabled.
class NoiseAndGrain : public ImageEffect {
public:
    float intensityMultiplier = 0.25f;
    float generalIntensity = 0.5f;
    float blackIntensity = 1.0f;
    float whiteIntensity = 1.0f;
};

}  // namespace engine
