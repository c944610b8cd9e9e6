#include "debug/ShowDebugInfo.h"

#include <string>

#include "engine/Time.h"

void ShowDebugInfo::Awake() {
    mInstance = this;
}

void ShowDebugInfo::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// The frame that completes a second is not counted in it.
void ShowDebugInfo::Update() {
    _time += engine::Time::deltaTime;
    if (_time < 1.0f) {
        ++fps;
        return;
    }
    if (fpsT) fpsT->text = std::to_string(fps);
    fps = 0;
    _time = 0.0f;
}
