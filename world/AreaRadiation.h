#pragma once

#include "engine/Behaviour.h"

// A radiation zone: settles on the ground and wears down the immunity of a player inside it.
class AreaRadiation : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void ImmunityDecrease();
};
