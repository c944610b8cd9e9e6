#include "inventory/UINPCDirector.h"

void UINPCDirector::Awake() {
    mInstance = this;
}

void UINPCDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UINPCDirector::ReActive() {
    if (curNPC && NPCBtn) NPCBtn->gameObject()->SetActive(true);
}
