#pragma once
#include "engine/Behaviour.h"

// A planted seed: one growth step every 12 s, up to 100.
class SeedLogic : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 12.0f;
    static constexpr int kGrown = 100;

    float growthTime = 0.0f;
    int growthValue = 0;

    void Update() override;
};
