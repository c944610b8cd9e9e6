#pragma once
#include "engine/Behaviour.h"

// An effect that flies ahead at one unit per second and is gone 6 s after its first frame.
class EffectFlyAndDestroy : public engine::Behaviour {
public:
    static constexpr float kLifetime = 6.0f;

    void Update() override;
};
