#pragma once

namespace content {

// Resource paths of the gathering triggers and their nodes.
inline constexpr const char* kTreeTriggerPath = "Prefabs/Collection/TreeTrigger";
inline constexpr const char* kTreeTriggerParentPath = "Prefabs/Collection/TreeTriggerParent";
inline constexpr const char* kMineralTriggerPath = "Prefabs/Collection/MineralTrigger";
inline constexpr const char* kMineralTriggerParentPath = "Prefabs/Collection/MineralTriggerParent";
inline constexpr const char* kTreeCutPath = "Prefabs/ItemPrefab/Collection/Tree_Cut";

// The fellable tree, the gathering triggers, the ten letters, the letter icon and its sound.
void RegisterGatheringTemplates();

}  // namespace content
