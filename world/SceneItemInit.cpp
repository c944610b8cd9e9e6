#include "world/SceneItemInit.h"

void SceneItemInit::Awake() {
    mInstance = this;
}

void SceneItemInit::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
