#pragma once

namespace content::playerinfo {

// The bag screen on the HUD's "Canvas-bag" and the shortcut bar's cells on "Canvas-shortcut", with
// the inventory director and the interface sounds. Call after the HUD is built.
void BuildBagScreen();

}  // namespace content::playerinfo
