/*
 * Adds signed amounts to health, capped at maxHealth, and latches death at zero.
 */
#include "creatures/Health.h"

#include <algorithm>

void Health::ChangeHealth(int amount, int /*isman*/) {
    currentHealth = std::min(currentHealth + amount, maxHealth);
    if (currentHealth <= 0 && !dead) dead = true;
}
