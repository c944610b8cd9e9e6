/*
 * Measures the real time between frames and passes that one step to particle systems and timers;
 * Start sets the baseline before Update first subtracts from it.
 */
#include "world/TimeManager.h"

#include "engine/Time.h"

void TimeManager::Awake() {
    mInstance = this;
}

void TimeManager::OnDestroy() {
    // A newer instance stays registered.
    if (mInstance == this) mInstance = nullptr;
}

void TimeManager::Start() {
    lastTime = engine::Time::realtimeSinceStartup;
    for (auto& slot : timerArrs) slot = std::make_unique<Timer>(1.0f);
}

void TimeManager::Update() {
    deltaTime = static_cast<float>(engine::Time::realtimeSinceStartup - lastTime);
    for (auto& particle : particles)
        if (particle) particle->Simulate(deltaTime, true, false);
    lastTime = engine::Time::realtimeSinceStartup;
    for (auto& timer : timerArrs)
        if (timer) timer->Update(deltaTime);
}
