#include "inventory/UINotebookDirector.h"

void UINotebookDirector::Awake() {
    mInstance = this;
}

void UINotebookDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
