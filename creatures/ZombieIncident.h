#pragma once

#include "engine/Behaviour.h"

// The one relay between the clock's nights and horror nights and the creatures below it.
class ZombieIncident : public engine::Behaviour {
public:
    static inline ZombieIncident* mInstance = nullptr;

    // A horror-night incident runs.
    bool isStart = false;

    void Awake() override;
    void OnDestroy() override;

    void StartEvent();
    void EventBack();
    // Filled in later: the zombies below the relay turn on the player.
    void AttackMan();
    // Filled in later: the event spawn boxes start spawning.
    void MoreRefresh();
    // Filled in later: the farm animals join the zombies.
    void AnimalAttack();
    // Filled in later: the sighted creatures draw a farther sight.
    void SeeFarther();
    // Filled in later: the walkers below the relay take their night patrols.
    void InTheNight();
};
