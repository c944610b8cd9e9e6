#pragma once

namespace content::playerinfo {

// Driving in the play scene: the player's car control, the HUD's driving buttons and fuel gauge,
// the car buttons, and the place the player goes back to on getting out.
void BuildCars();

}  // namespace content::playerinfo
