#pragma once
#include "engine/Behaviour.h"

// The settings switch of the touch controls' compatibility mode.
class UICompatibility : public engine::Behaviour {
public:
    void SetCompatibility(bool value);
};
