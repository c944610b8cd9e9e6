#pragma once

namespace content::playerinfo {

// The world-item registry, the drop and throw services and the real-time manager. The throw
// point hangs on the player's head, so call after BuildPlayer.
void BuildWorldItems();

}  // namespace content::playerinfo
