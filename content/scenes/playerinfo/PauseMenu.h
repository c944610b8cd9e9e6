#pragma once

class UIGameDirector;

namespace content::playerinfo {

// The pause menu on the HUD's menu screen, the button that opens it, and the short loading
// overlay with the start panel that covers the scene's first seconds.
void BuildPauseMenu(UIGameDirector& hud);

}  // namespace content::playerinfo
