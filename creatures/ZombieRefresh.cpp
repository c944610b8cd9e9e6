/*
 * Sends the Refresh message to the object of each EnemySpawner below it; mInstance gives other
 * code access while it lives.
 */
#include "creatures/ZombieRefresh.h"

#include "creatures/EnemySpawner.h"
#include "engine/GameObject.h"

void ZombieRefresh::Awake() {
    mInstance = this;
}

void ZombieRefresh::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void ZombieRefresh::ZombieStartRefresh() {
    for (auto* box : gameObject()->GetComponentsInChildren<EnemySpawner>())
        box->gameObject()->SendMessage("Refresh");
}
