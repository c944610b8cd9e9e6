#pragma once
#include <string>

#include "engine/Behaviour.h"

// The behaviour of a placed spotlight.
// Filled in later: the light that follows the generator.
class SpotlightLogic : public engine::Behaviour {
public:
    std::string name = "Spotlight";
};
