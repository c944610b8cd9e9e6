#pragma once

#include "engine/Behaviour.h"

// The letter's trigger volume: its tap icon is on while the player stands in it.
class Lettertrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
