/*
 * Each frame switches the eye lights collected at start to match the parent animal's
 * isEventZombie, which PigAndSheepAI clears once no incident runs; without that parent they are
 * switched off.
 */
#include "creatures/ZombieEyes.h"

#include "creatures/EyeLights.h"
#include "creatures/PigAndSheepAI.h"
#include "engine/GameObject.h"

void ZombieEyes::Start() {
    animalScript = gameObject()->GetComponentInParent<PigAndSheepAI>();
    isOn = true;
    spawnList = EyeLights::Collect(*gameObject());
}

void ZombieEyes::Update() {
    if (animalScript && animalScript->isEventZombie)
        LightOn();
    else
        LightOff();
}

void ZombieEyes::LightOn() {
    EyeLights::Switch(spawnList, isOn, true);
}
void ZombieEyes::LightOff() {
    EyeLights::Switch(spawnList, isOn, false);
}
