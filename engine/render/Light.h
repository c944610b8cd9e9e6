#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/LightType.h"

namespace engine {

// A light shining along its object's forward axis (directional and spot) or all round (point).
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    float shadowStrength = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
};

}  // namespace engine
