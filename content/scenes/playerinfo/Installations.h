#pragma once

namespace content::playerinfo {

// The install button's controller: placing goes through the use button, so it stays hidden.
void BuildInstallations();

}  // namespace content::playerinfo
