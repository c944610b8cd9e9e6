#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

// A marker for the level editor; it does nothing in the game.
class SceneItemSpawner : public engine::Behaviour {
public:
    std::string itemtype;
    engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};
};
