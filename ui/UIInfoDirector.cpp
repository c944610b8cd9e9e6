#include "ui/UIInfoDirector.h"

#include <string>

#include "data/GameDataKit.h"

void UIInfoDirector::Awake() {
    mInstance = this;
}

void UIInfoDirector::Start() {
    ShowCoinChange(GameDataKit::GetCoin());
}

void UIInfoDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIInfoDirector::ShowCoinChange(int num) {
    if (mTCoin) mTCoin->text = std::to_string(num);
}
