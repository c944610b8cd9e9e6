#pragma once

#include "engine/Behaviour.h"

// The parent of the spawn boxes; the world refresh reaches them through it.
class ZombieRefresh : public engine::Behaviour {
public:
    static inline ZombieRefresh* mInstance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: every active spawn box below clears its zombies and draws again.
    void ZombieStartRefresh();
};
