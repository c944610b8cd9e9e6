#pragma once
#include "engine/Behaviour.h"

// Removes its object a short time after it comes alive.
class WaitDestroy : public engine::Behaviour {
public:
    float delay = 0.1f;

    void Awake() override;
};
