#include "ui/UIDieDirector.h"

void UIDieDirector::Awake() {
    mInstance = this;
}

void UIDieDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

int UIDieDirector::CalcRewardGold() const {
    int days = survivalDay >= 4 ? 50 * survivalDay - 150 : 0;
    int kills = 10 * zombieKilledNum;
    int letters = letterCollectNum >= 2 ? 20 * letterCollectNum : 0;
    return days + kills + letters;
}

// Filled in later: the statistics, the reward and the save-and-leave sequence of the death screen.
void UIDieDirector::PlayerDie() {}
