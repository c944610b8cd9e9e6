#pragma once

class UIGameDirector;

namespace content::playerinfo {

// The small widgets on the HUD: the vital read-outs and their low warnings, the hit flash's fade
// and the interface sounds.
void BuildHudWidgets(UIGameDirector& hud);

}  // namespace content::playerinfo
