#pragma once

namespace content {

// Registers "ComicInterlude", the comic pages after a new game.
void RegisterInterludeScene();
void BuildInterludeScene();

}  // namespace content
