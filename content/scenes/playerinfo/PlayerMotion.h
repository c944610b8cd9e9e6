#pragma once

#include "engine/GameObject.h"

namespace content::playerinfo {

// Movement for the player object: the motor's scene values and footsteps, ladders and the
// two-finger look; the joystick bridge "/PlayerControl" and its bindings to the HUD's stick, look
// pad, jump and run buttons when the HUD is already built. Call while the scene is being built,
// after the player's main camera is made (a player without one gets a plain one at its head).
void BuildPlayerMotion(engine::GameObject* player);

}  // namespace content::playerinfo
