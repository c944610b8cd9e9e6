/*
 * Keeps the coin label current by listening to the coin-change event from Awake until OnDestroy.
 */
#include "ui/UIInfoDirector.h"

#include <string>

#include "data/GameDataKit.h"
#include "data/UserDataControl.h"

void UIInfoDirector::Awake() {
    mInstance = this;
    UserDataControl::ShowCoinChange.Add(this, &UIInfoDirector::ShowCoinChange);
}

void UIInfoDirector::Start() {
    // Fills the label with the present balance, without waiting for a change event.
    ShowCoinChange(GameDataKit::GetCoin());
}

void UIInfoDirector::OnDestroy() {
    UserDataControl::ShowCoinChange.Remove(this, &UIInfoDirector::ShowCoinChange);
    if (mInstance == this) mInstance = nullptr;
}

void UIInfoDirector::ShowCoinChange(int num) {
    if (mTCoin) mTCoin->text = std::to_string(num);
}
