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
    // Filled in later: follows the player's crouching.
    bool inCrawlDown = false;
};
