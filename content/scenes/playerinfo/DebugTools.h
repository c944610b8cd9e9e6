#pragma once

namespace content::playerinfo {

// The record and replay buttons of the main screen; they show only where recording works.
void BuildRecording();

// The developer panels: the cheat canvas, the coin buttons and the frame-rate text. Built only
// with GameConfigurate::Test on, so a player's scene holds none of them.
void BuildDebugTools();

}  // namespace content::playerinfo
