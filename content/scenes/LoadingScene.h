#pragma once

namespace content {

// Registers "Loading", the loading screen between scenes.
void RegisterLoadingScene();
void BuildLoadingScene();

}  // namespace content
