#include "creatures/RedEyes.h"

#include "creatures/VisualRange.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void RedEyes::Start() {
    isOn = true;
    zombieEvent = gameObject()->GetComponentInParent<VisualRange>();
    spawnList.clear();
    for (auto* light : gameObject()->GetComponentsInChildren<engine::Light>(true)) spawnList.push_back(light);
}

void RedEyes::Update() {
    time_Count += engine::Time::deltaTime;
    if (time_Count <= 1.0f) return;
    time_Count = 0.0f;
    if (zombieEvent && zombieEvent->distance < zombieEvent->realdistance)
        LightOn();
    else
        LightOff();
}

void RedEyes::Switch(bool on) {
    if (isOn == on) return;
    for (auto& light : spawnList)
        if (light) light->SetEnabled(on);
    isOn = on;
}

void RedEyes::LightOn() {
    Switch(true);
}
void RedEyes::LightOff() {
    Switch(false);
}
