#pragma once

#include "engine/Behaviour.h"
#include "engine/physics/Collider.h"

// A trigger volume over water: the player swims while inside it.
class WaterTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
