#include "creatures/ZombieIncident.h"

void ZombieIncident::Awake() {
    mInstance = this;
}

void ZombieIncident::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void ZombieIncident::StartEvent() {
    isStart = true;
}

void ZombieIncident::EventBack() {
    isStart = false;
}

void ZombieIncident::AttackMan() {}

void ZombieIncident::MoreRefresh() {}

void ZombieIncident::AnimalAttack() {}

void ZombieIncident::SeeFarther() {}

void ZombieIncident::InTheNight() {}
