#include "player/CameraRayCheckItemInfo.h"

#include "ui/UIPlayDirector.h"

void CameraRayCheckItemInfo::Start() {
    mInstance = this;
    UIPlayDirector::OnPickUp.Add(this, &CameraRayCheckItemInfo::OnPickUp);
}

void CameraRayCheckItemInfo::OnDisable() {
    UIPlayDirector::OnPickUp.Remove(this, &CameraRayCheckItemInfo::OnPickUp);
    if (mInstance == this) mInstance = nullptr;
}
