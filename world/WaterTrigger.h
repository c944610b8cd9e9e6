#pragma once

#include "engine/Behaviour.h"
#include "engine/physics/Collider.h"

// A trigger volume over water: the player swims while inside it.
// Filled in later: the rest of the water volume's working, with the clock and weather.
class WaterTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
