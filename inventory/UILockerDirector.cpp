#include "inventory/UILockerDirector.h"

void UILockerDirector::Awake() {
    mInstance = this;
}

void UILockerDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UILockerDirector::LockerToBag(std::shared_ptr<ProtoData::BagItem> /*_data*/) {}

void UILockerDirector::BagToLocker(std::shared_ptr<ProtoData::BagItem> /*_data*/) {}
