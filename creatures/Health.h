#pragma once
#include "engine/Behaviour.h"

// Hit points of a zombie, dog or farm animal.
// Filled in later: death, drops, the hit flash and the behaviour switches.
class Health : public engine::Behaviour {
public:
    int maxHealth = 100;
    int currentHealth = 100;

    // Adds `amount` (negative for damage), capped at the maximum.
    void ChangeHealth(int amount, bool isman);
    // Filled in later: 2 s later the body a ramming car added goes and the agent walks again.
    void RigidbodyOff() {}
};
