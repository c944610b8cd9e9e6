#pragma once

namespace content::playerinfo {

// The save sequence of the play scene, tied to the parts of the scene it saves.
void BuildSaving();

}  // namespace content::playerinfo
