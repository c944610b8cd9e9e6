#pragma once

namespace content::playerinfo {

// The tree and rock nodes' manager, the gathering triggers over the terrain's trees and the story
// letters on their spots. Call after the world, the HUD and the player are built.
void BuildGathering();

}  // namespace content::playerinfo
