#include "world/TreeManager.h"

void TreeManager::Awake() {
    mInstance = this;
    m_camera = engine::GameObject::FindWithTag("MainCamera");
}

void TreeManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
