#pragma once

namespace content::playerinfo {

// What the player holds: the holder "Weapons" under the main camera (made only when absent) with
// the bare hand in it, the camera's torch light, the tree manager, the aim ray, the play-button
// events and the bindings of the fire, use, install and crouch buttons. Call while the scene is
// being built, after the HUD and the player.
void BuildHeldItems();

}  // namespace content::playerinfo
