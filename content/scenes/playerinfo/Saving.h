#pragma once

namespace content::playerinfo {

// The play scene's save sequence. Call while the scene is being built.
void BuildSaveDirector();

}  // namespace content::playerinfo
