#pragma once
#include "engine/Behaviour.h"

// The thrown signal shell.
class SignalshellLogic : public engine::Behaviour {
public:
    // Ends the shell's flight. Filled in later: zombies within 5 m go back to the player.
    void BeAttack();
};
