#include "inventory/UIResolveDirector.h"

void UIResolveDirector::Awake() {
    mInstace = this;
}

void UIResolveDirector::OnDestroy() {
    if (mInstace == this) mInstace = nullptr;
}

void UIResolveDirector::RefreshResolve() {}

void UIResolveDirector::ViewSkipResolveClear() {}

void UIResolveDirector::UpdateResolve(std::shared_ptr<const ProtoData::Resolve> /*_data*/) {}
