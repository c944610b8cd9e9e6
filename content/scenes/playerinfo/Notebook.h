#pragma once

namespace content::playerinfo {

// The notebook screen on "Canvas-notebook", its director and the HUD button that opens it.
void BuildNotebook();

}  // namespace content::playerinfo
