#pragma once

namespace content::playerinfo {

// What the installations need of the HUD: the install button's controller (placing goes through
// the use button, so it stays hidden) and, when the HUD has none, the use button's.
void BuildInstallations();

}  // namespace content::playerinfo
