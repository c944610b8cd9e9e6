/*
 * Once a second compares the parent sight's two ranges and switches the eye lights collected at
 * start; with no VisualRange above it the lights are switched off.
 */
#include "creatures/RedEyes.h"

#include "creatures/EyeLights.h"
#include "creatures/VisualRange.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void RedEyes::Start() {
    isOn = true;
    zombieEvent = gameObject()->GetComponentInParent<VisualRange>();
    spawnList = EyeLights::Collect(*gameObject());
}

void RedEyes::Update() {
    time_Count += engine::Time::deltaTime;
    if (time_Count <= 1.0f) return;
    time_Count = 0.0f;
    // With distance 5, a realdistance of 7.5 lights the eyes and 5 darkens them.
    if (zombieEvent && zombieEvent->distance < zombieEvent->realdistance)
        LightOn();
    else
        LightOff();
}

void RedEyes::LightOn() {
    EyeLights::Switch(spawnList, isOn, true);
}
void RedEyes::LightOff() {
    EyeLights::Switch(spawnList, isOn, false);
}
