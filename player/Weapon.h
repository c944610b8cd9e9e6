#pragma once

#include "engine/Behaviour.h"

// The component on every held view.
class Weapon : public engine::Behaviour {
public:
    bool isfire = false;
};
