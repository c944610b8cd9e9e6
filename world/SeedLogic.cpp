/*
 * Adds up frame time and turns it into growth steps until the seed is grown.
 */
#include "world/SeedLogic.h"

#include "engine/Time.h"

void SeedLogic::Update() {
    if (growthValue >= kGrown) return;
    growthTime += engine::Time::deltaTime;
    if (growthTime > kStepSeconds) {
        // Starting again from zero drops the overshoot, so a long frame still gives one step.
        growthTime = 0.0f;
        ++growthValue;
    }
}
