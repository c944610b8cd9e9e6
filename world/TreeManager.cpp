#include "world/TreeManager.h"

#include "world/UIRefreshDirector.h"

void TreeManager::Awake() {
    mInstance = this;
}

void TreeManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void TreeManager::Terrain_Refresh() {
    if (is_refresh) return;
    if (UIRefreshDirector::mInstance) UIRefreshDirector::mInstance->isRefreshFinish_terrain = true;
}
