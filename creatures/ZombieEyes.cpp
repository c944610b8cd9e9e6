#include "creatures/ZombieEyes.h"

#include "creatures/PigAndSheepAI.h"
#include "engine/GameObject.h"

void ZombieEyes::Start() {
    animalScript = gameObject()->GetComponentInParent<PigAndSheepAI>();
    isOn = true;
    spawnList.clear();
    for (auto* light : gameObject()->GetComponentsInChildren<engine::Light>(true)) spawnList.push_back(light);
}

void ZombieEyes::Update() {
    if (animalScript && animalScript->isEventZombie)
        LightOn();
    else
        LightOff();
}

void ZombieEyes::Switch(bool on) {
    if (isOn == on) return;
    for (auto& light : spawnList)
        if (light) light->SetEnabled(on);
    isOn = on;
}

void ZombieEyes::LightOn() {
    Switch(true);
}
void ZombieEyes::LightOff() {
    Switch(false);
}
