#pragma once

class UIGameDirector;

namespace content::playerinfo {

// The death screen on the HUD's canvas "Canvas-die" with its director.
void BuildDeathScreen(UIGameDirector& hud);

}  // namespace content::playerinfo
