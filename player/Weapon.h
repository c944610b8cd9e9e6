#pragma once

#include "engine/Behaviour.h"

// The component on every held view.
// Filled in later: firing, reloading, ammunition and the held view's animations.
class Weapon : public engine::Behaviour {
public:
    bool isfire = false;
};
