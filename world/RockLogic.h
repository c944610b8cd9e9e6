#pragma once

#include "engine/Behaviour.h"
#include "world/WorldItemIds.h"

// A breakable rock: when its strength is gone it gives stone, sometimes a flint, and is gone.
class RockLogic : public engine::Behaviour {
public:
    static constexpr int kStone = WorldItemIds::kStone;
    static constexpr int kFlint = WorldItemIds::kFlint;

    float blood = 100.0f;

    // A blow of `damage`; nothing once the rock is broken.
    void Damaged(float damage);
    // One to three stones, and one time in three a flint.
    void RockStaffDrop();
};
