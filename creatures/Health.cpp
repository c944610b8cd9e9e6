#include "creatures/Health.h"

#include <algorithm>

void Health::ChangeHealth(int amount, bool) {
    currentHealth = std::min(currentHealth + amount, maxHealth);
}
