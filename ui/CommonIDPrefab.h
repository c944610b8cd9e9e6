#pragma once
#include <string>

#include "engine/Behaviour.h"

// Carries an id for whoever maps objects by it.
class CommonIDPrefab : public engine::Behaviour {
public:
    std::string id;
};
