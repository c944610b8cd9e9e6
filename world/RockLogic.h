#pragma once
#include "engine/Behaviour.h"

// A rock that can be mined; may be added at run time to anything tagged "Stone".
class RockLogic : public engine::Behaviour {
public:
    float blood = 100.0f;

    // Filled in later: the stones and the flint thrown out at 0. At 0 the rock goes.
    void Damaged(float damage);
};
