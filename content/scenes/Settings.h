#pragma once
#include "engine/GameObject.h"

namespace engine {
class TouchPad;
}

namespace content {

// The three settings sliders with their labels and a `SettingControl`, laid into a settings panel
// of about 600 x 420 (title above, back button below). `pad` may be null. The stored volume is
// put on the listener at once, so it holds before the panel is first opened.
void BuildSettingControl(engine::GameObject* panel, engine::TouchPad* pad);

namespace playerinfo {
// The pause menu's settings panel "Canvas-menu/SettingNode" with the look pad of the main screen.
void BuildPauseSettings();
}  // namespace playerinfo

}  // namespace content
