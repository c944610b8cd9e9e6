#include "inventory/UIHandbookDirector.h"

void UIHandbookDirector::Awake() {
    mInstance = this;
}

void UIHandbookDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIHandbookDirector::RefreshHandbook() {}

void UIHandbookDirector::ViewSkipHandbookClear() {}
