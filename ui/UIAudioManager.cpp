#include "ui/UIAudioManager.h"

void UIAudioManager::Awake() {
    mInstance = this;
}

void UIAudioManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIAudioManager::Audio_UIButton() {}
