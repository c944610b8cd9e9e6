#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

// The touch joystick's reading, shared with the player and the car.
// Filled in later: subscribing to the joystick's events as the player's controls are built.
class JoyStickManager : public engine::Behaviour {
public:
    // Zero while the joystick is released.
    static inline engine::Vector2 input{0.0f, 0.0f};

    // Drops a held direction: hidden controls never report their release.
    static void Callback_JoystickUnshow() { input = {0.0f, 0.0f}; }
};
