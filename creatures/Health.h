#pragma once
#include "engine/Behaviour.h"

// The health of a creature that can be hurt; its presence marks a creature for the player's rays.
class Health : public engine::Behaviour {
public:
    int maxHealth = 100;
    int currentHealth = 100;
    bool dead = false;

    // Adds `amount` (negative hurts), capped at the maximum; at 0 or below the creature dies once.
    // Filled in later: the kill count, the death sound and drops, fleeing animals and the zombie's
    // "AttackSoon" for isman 1, the hit flash.
    void ChangeHealth(int amount, int isman);
};
