#pragma once

namespace content {

// Registers the play scene "PlayerInfo".
void RegisterPlayerInfoScene();
// Builds its objects; one builder per part of the scene.
void BuildPlayerInfoScene();

}  // namespace content
