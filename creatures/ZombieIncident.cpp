/*
 * Holds the isStart flag that creatures poll through IsRunning and hands single orders to the
 * components below its object. StartEvent has to come before SeeFarther and AnimalAttack, because
 * VisualRange and PigAndSheepAI undo their effect in any frame without a running incident.
 */
#include "creatures/ZombieIncident.h"

#include "creatures/AIAnimator.h"
#include "creatures/EnemySpawner.h"
#include "creatures/PigAndSheepAI.h"
#include "creatures/VisualRange.h"
#include "creatures/WanderAI.h"

void ZombieIncident::Awake() {
    mInstance = this;
}

void ZombieIncident::Start() {
    zombieAIManager = engine::GameObject::Find(kManagerName);
}

void ZombieIncident::OnDestroy() {
    // An instance that has already been replaced must not clear its successor's pointer.
    if (mInstance == this) mInstance = nullptr;
}

void ZombieIncident::AttackMan() {
    for (auto* ai : gameObject()->GetComponentsInChildren<AIAnimator>()) ai->ZombieEventAttackPlayer();
}

void ZombieIncident::SeeFarther() {
    for (auto* sight : gameObject()->GetComponentsInChildren<VisualRange>()) sight->SeeFarther();
}

void ZombieIncident::MoreRefresh() {
    // The spawn boxes hang below another object, looked up again here if Start did not find it.
    if (!zombieAIManager) zombieAIManager = engine::GameObject::Find(kManagerName);
    if (!zombieAIManager) return;
    for (auto* box : zombieAIManager->GetComponentsInChildren<EnemySpawner>())
        if (box->isEventZombie) box->PlayerEnter = false;
}

void ZombieIncident::AnimalAttack() {
    for (auto* animal : gameObject()->GetComponentsInChildren<PigAndSheepAI>()) animal->JoinEventZombie();
}

void ZombieIncident::InTheNight() {
    for (auto* patrol : gameObject()->GetComponentsInChildren<WanderAI>()) patrol->InTheNight();
}
