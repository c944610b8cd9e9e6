/*
 * Blows wear the strength down to zero; the blow that gets there throws the drops and destroys the
 * rock, and later blows return early, so drops come once.
 */
#include "world/RockLogic.h"

#include <algorithm>

#include "engine/Random.h"
#include "world/GatherDrop.h"

void RockLogic::Damaged(float damage) {
    if (blood <= 0.0f) return;
    blood = std::max(0.0f, blood - damage);
    if (blood > 0.0f) return;
    RockStaffDrop();
    Destroy(gameObject());
}

void RockLogic::RockStaffDrop() {
    const int n = engine::Random::Range(1, 4);
    for (int i = 0; i < n; ++i) GatherDrop::Throw(kStone, SceneItemType::staff);
    if (engine::Random::Range(0, 3) == 2) GatherDrop::Throw(kFlint, SceneItemType::tool);
}
