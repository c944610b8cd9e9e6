#pragma once

namespace content {

// Registers the first scene, "Start".
void RegisterStartScene();
// Builds its objects: the data store, the starting-pack carrier and the coin counter.
void BuildStartScene();

}  // namespace content
