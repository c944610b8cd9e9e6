#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Marks places for the world's authors; it does nothing in the game.
class TerrainAvoid : public engine::Behaviour {
public:
    std::string itemType;
    engine::Color color{1.0f, 0.92f, 0.016f, 1.0f};
};
