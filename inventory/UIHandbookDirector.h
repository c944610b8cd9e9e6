#pragma once

#include "engine/Behaviour.h"

// The crafting handbook beside the bag.
class UIHandbookDirector : public engine::Behaviour {
public:
    static inline UIHandbookDirector* mInstance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: the list follows what the bag holds.
    void RefreshHandbook();
    // Filled in later: the chosen recipe is forgotten.
    void ViewSkipHandbookClear();
};
