#pragma once

#include "engine/Behaviour.h"

// The player's character motor.
class CharacterMotor : public engine::Behaviour {
public:
    // Scales the walking speed; lowered at low stamina.
    float moveFactor = 1.0f;
    bool isRuning = false;
    // The camera is below the water line.
    bool UnderWater = false;
    // The player swims; set and cleared by the water volumes.
    bool inWater = false;

    // Filled in later: running stops with its interface.
    void StopRun() { isRuning = false; }
};
