#pragma once
#include "engine/Behaviour.h"

// On the animated model of a view: the hit frame of a swing or shot clip calls it by name.
class PlayerAttackEvent : public engine::Behaviour {
public:
    PlayerAttackEvent();
    void PlayerAnimationAttack();
};
