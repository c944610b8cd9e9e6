#pragma once

namespace content::playerinfo {

// The crafting handbook's grid, recipe layouts and synthesis button in the bag screen.
void BuildHandbook();

}  // namespace content::playerinfo
