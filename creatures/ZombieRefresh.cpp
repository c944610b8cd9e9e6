#include "creatures/ZombieRefresh.h"

void ZombieRefresh::Awake() {
    mInstance = this;
}

void ZombieRefresh::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void ZombieRefresh::ZombieStartRefresh() {}
