#pragma once

// Sliding down ground too steep to stand on.
struct CharacterMotorSliding {
    bool enabled = true;
    float slidingSpeed = 15.0f;
    // How much the input steers across and along the slide.
    float sidewaysControl = 1.0f;
    float speedControl = 0.4f;
};
