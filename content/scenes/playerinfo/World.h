#pragma once

namespace content::playerinfo {

// Resource paths of the world's templates.
inline constexpr const char* kTreeNodePath = "Prefabs/World/TreeNode";
inline constexpr const char* kMineralNodePath = "Prefabs/World/MineralNode";

// The cuttable tree and rock nodes (25 sub-areas each) and the terrain's tree prototypes.
void RegisterWorldTemplates();

// The play world from content/world: terrain, towns, buildings, water, spawn points with the item
// spawner and its parents, places, creature spawn boxes. Call while the scene is being built.
void BuildWorld();

// Puts the object tagged "Player" on the new game's start place. Call after the player is built.
void PlacePlayerAtStart();

}  // namespace content::playerinfo
