#pragma once

namespace content::playerinfo {

// The install button's controller (placing goes through the use button, so it stays hidden) and
// the always-burning campfires at the world's campfire places.
void BuildInstallations();

}  // namespace content::playerinfo
