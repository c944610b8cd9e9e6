#pragma once

namespace content::playerinfo {

// The clock and sky, the ambient sounds, the horror night's incidents, the world refresh with its
// panel, the ground probe, and the water volumes' swimming and waves. After the world and the HUD.
void BuildWeather();

}  // namespace content::playerinfo
