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

// The statistics, reward and save-and-leave sequence come with the death screen itself.
void UIDieDirector::PlayerDie() {}
