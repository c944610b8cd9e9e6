#pragma once

#include "engine/Behaviour.h"

// Puts the player back where the save left him.
class PlayerPositionDiretor : public engine::Behaviour {
public:
    // Nothing on a new game.
    void InitPlayerTransform();
};
