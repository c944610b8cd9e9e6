#pragma once

namespace content::playerinfo {

// The dismantling screen's grid, output rows and dismantle button in the bag screen.
void BuildResolve();

}  // namespace content::playerinfo
