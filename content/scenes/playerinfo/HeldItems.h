#pragma once

namespace content::playerinfo {

// What the player holds: the holder "Weapons" under the main camera and the camera's torch light
// (each made only when absent), the bare hand in the holder, the aim ray, the play-button
// events and the bindings of the fire, use, install, scope and crouch buttons. Call while the
// scene is being built, after the HUD and the player.
void BuildHeldItems();

}  // namespace content::playerinfo
