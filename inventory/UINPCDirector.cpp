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

void UINPCDirector::HideNPCButton() {
    if (NPCNameT) NPCNameT->gameObject()->SetActive(false);
    if (NPCBtn) NPCBtn->gameObject()->SetActive(false);
}

void UINPCDirector::ShowNPCNode() {
    if (curNPC && NPCUINodeObj) NPCUINodeObj->SetActive(true);
}

void UINPCDirector::TmpBagToPlayerBag(std::shared_ptr<ProtoData::BagItem> /*_data*/) {}

void UINPCDirector::PlayerBagToTmpBag(std::shared_ptr<ProtoData::BagItem> /*_data*/) {}
