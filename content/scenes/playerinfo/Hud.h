#pragma once

namespace content::playerinfo {

// The play scene's HUD: the screen canvases, shortcut bar, tips, bars, buttons and controls, with
// the director that drives them. Call while the scene is being built.
void BuildHud();

}  // namespace content::playerinfo
