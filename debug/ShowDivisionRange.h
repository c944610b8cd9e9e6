#pragma once
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"

// Outlines one division of the map for whoever edits the scene; it draws nothing in the game.
class ShowDivisionRange : public engine::Behaviour {
public:
    engine::Vector2 size{0.0f};  // along world x and z
    int index = 0;
    std::array<engine::Color, 2> colors{engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};

    // The box the scene editor draws: centred on the object, 10 high.
    engine::Vector3 BoxSize() const { return {size.x, 10.0f, size.y}; }
    // Neighbouring divisions numbered in sequence alternate red and green.
    engine::Color BoxColor() const { return colors[static_cast<size_t>(index) % 2]; }
};
