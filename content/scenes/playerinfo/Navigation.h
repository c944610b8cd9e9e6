#pragma once

namespace content::playerinfo {

// Where the bake writes the play world's navigation mesh, under the read-only data folder.
inline constexpr const char* kNavMeshPath = "NavMesh/PlayerInfo.navmesh";

// The scene's navigation mesh: loaded from the baked file as the scene comes alive. What the bake
// is made of is marked where it is built: go->AddComponent<engine::NavMeshSource>() on terrain,
// buildings and rocks (and so everything below them), never on creatures.
void BuildNavigation();

}  // namespace content::playerinfo
