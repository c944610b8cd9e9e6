#pragma once

namespace content {

// The interface sounds: buttons, purchases, page turns, eating and drinking. Silent clips of
// their length until the game ships sound files.
void RegisterUiSounds();

}  // namespace content
