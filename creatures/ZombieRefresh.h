#pragma once
#include "engine/Behaviour.h"

// The zombie part of the world refresh: the spawn boxes below it clear and draw again.
class ZombieRefresh : public engine::Behaviour {
public:
    static inline ZombieRefresh* mInstance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ZombieStartRefresh();
};
