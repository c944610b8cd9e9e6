#pragma once

namespace content {

// The start field's navigation mesh, baked at build time like the play world's.
inline constexpr const char* kLobbyNavMeshPath = "NavMesh/Start.navmesh";

// Registers the first scene, "Start".
void RegisterStartScene();
// Builds its objects: the data store, the starting-pack carrier and the coin counter.
void BuildStartScene();

}  // namespace content
