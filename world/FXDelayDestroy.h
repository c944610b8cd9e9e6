#pragma once
#include "engine/Behaviour.h"

// Removes an effect object a set time after it comes alive.
class FXDelayDestroy : public engine::Behaviour {
public:
    float time_delay = 2.5f;

    void Awake() override;
};
