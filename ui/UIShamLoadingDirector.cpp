#include "ui/UIShamLoadingDirector.h"

#include "ui/UIGameDirector.h"

void UIShamLoadingDirector::Awake() {
    mInstance = this;
}

void UIShamLoadingDirector::Start() {
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToMainView();
}

void UIShamLoadingDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
