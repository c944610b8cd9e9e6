#include "world/SceneWeatherControl.h"

void SceneWeatherControl::Awake() {
    mInstance = this;
}

void SceneWeatherControl::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}
