#pragma once

namespace content::playerinfo {

// The NPC screen on the HUD's "Canvas-npc" and the NPC button over the main screen.
void BuildNPCScreen();
// The three NPCs at their places of the world map.
void BuildNPCs();

}  // namespace content::playerinfo
