#pragma once

namespace content::playerinfo {

// The map screen on "Canvas-map" (picture, marker, arrow, back button) and the main screen's map
// button. Call after BuildHud.
void BuildMap();

}  // namespace content::playerinfo
