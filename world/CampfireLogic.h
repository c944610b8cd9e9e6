#pragma once
#include <string>

#include "engine/Behaviour.h"

// The behaviour of a placed campfire.
// Filled in later: lighting, burning its fuel, cooking and going out.
class CampfireLogic : public engine::Behaviour {
public:
    std::string name = "Campfire";

    // Takes up the saved state text ("1" running, "0" not).
    // Filled in later: starting up again from "1".
    void ActiveFromSaveData(const std::string& /*data*/) {}
};
