#pragma once
#include <string>

#include "engine/Behaviour.h"

// The behaviour of a placed sandbag.
// Filled in later: the sandbag's hold on zombies and its wear.
class SandboxLogic : public engine::Behaviour {
public:
    std::string name = "Sandbag";
};
