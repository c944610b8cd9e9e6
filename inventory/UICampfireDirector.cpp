#include "inventory/UICampfireDirector.h"

void UICampfireDirector::Awake() {
    mInstance = this;
}

void UICampfireDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UICampfireDirector::UpdateCampfireItem(std::shared_ptr<ProtoData::BagItem> /*_data*/) {}
