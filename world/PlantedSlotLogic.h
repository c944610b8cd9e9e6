#pragma once
#include <vector>

#include "engine/Behaviour.h"

// A placed planting plot with up to `maxNum` seed slots.
class PlantedSlotLogic : public engine::Behaviour {
public:
    // One entry per slot: 0 for a free slot, else the id of the seed planted there.
    std::vector<int> seedType;
    int maxNum = 5;

    // Filled in later: plants the seed in the first free slot.
    void PlanteSeed(int /*seedId*/) {}
};
