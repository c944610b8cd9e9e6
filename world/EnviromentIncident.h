#pragma once

#include "engine/Behaviour.h"

// The horror night's incidents that come from the world itself: radiation fog fields and ghosts.
class EnviromentIncident : public engine::Behaviour {
public:
    static inline EnviromentIncident* mInstance = nullptr;

    void Start() override;
    void OnDestroy() override;

    void AreaRadiationGenerate();
    void AreaRadiationDisappear();
    void GhostAttack();
    void GhostAttackPlayer();
    void GhostDisappear();
    void EventBack();
};
