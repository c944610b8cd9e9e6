#include "world/UIRefreshDirector.h"

void UIRefreshDirector::Awake() {
    mInstance = this;
}

void UIRefreshDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
