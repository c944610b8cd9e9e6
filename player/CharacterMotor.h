#pragma once

#include "engine/Behaviour.h"

// The player's character motor.
// Filled in later: walking, running, jumping, swimming and climbing through the controller.
class CharacterMotor : public engine::Behaviour {
public:
    // Scales the walking speed; lowered at low stamina.
    float moveFactor = 1.0f;
    bool isRuning = false;
    // The camera is below the water line.
    bool UnderWater = false;
};
