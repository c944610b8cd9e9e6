#pragma once
#include "engine/Behaviour.h"

// The short loading overlay of the play scene. When the scene starts it brings the HUD to its
// main screen.
// Filled in later: the overlay itself (tip, dots, execute and close hooks, the 5-second run); for
// now the HUD goes to its main screen at once.
class UIShamLoadingDirector : public engine::Behaviour {
public:
    static inline UIShamLoadingDirector* mInstance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
