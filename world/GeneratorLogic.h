#pragma once
#include <string>

#include "engine/Behaviour.h"

// The behaviour of a placed generator.
// Filled in later: running on its fuel and powering spotlights.
class GeneratorLogic : public engine::Behaviour {
public:
    std::string name = "Generator";

    // Takes up the saved state text ("1" running, "0" not).
    // Filled in later: starting up again from "1".
    void ActiveFromSaveData(const std::string& /*data*/) {}
};
