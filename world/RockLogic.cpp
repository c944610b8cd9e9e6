#include "world/RockLogic.h"

#include <algorithm>

#include "engine/GameObject.h"

void RockLogic::Damaged(float damage) {
    if (blood <= 0.0f) return;
    blood = std::max(0.0f, blood - damage);
    if (blood <= 0.0f) Destroy(gameObject());
}
