#pragma once
#include "engine/Math.h"

// Jump settings and the state of the current jump.
struct CharacterMotorJumping {
    bool enabled = true;
    float baseHeight = 1.0f;
    // Extra climb while the button stays held.
    float extraHeight = 4.1f;
    // How far the jump leans from straight up towards the ground normal, on walkable and on too
    // steep ground.
    float perpAmount = 0.0f;
    float steepPerpAmount = 0.5f;
    bool jumping = false;
    bool holdingJumpButton = false;
    float lastStartTime = 0.0f;
    // Negative while no press is pending.
    float lastButtonDownTime = -100.0f;
    engine::Vector3 jumpDir{0.0f, 1.0f, 0.0f};
};
