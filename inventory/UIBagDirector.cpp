#include "inventory/UIBagDirector.h"

void UIBagDirector::Awake() { mInstance = this; }

void UIBagDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
