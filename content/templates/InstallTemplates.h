#pragma once
#include <string>

namespace content {

// The installations as placed objects ("Prefabs/ItemPrefab/Tool/<Name>", also what a loose one
// lying in the world looks like), their ghosts ("Prefabs/ItemPlacingPrefab/<Name>"), the planted
// seed, the tap icons of campfires and lockers and the sounds of placing and of barbed wire.
// Registered after the generic world items, whose tool templates these replace. Also the
// always-burning campfire that the play scene stands at its campfire places.
void RegisterInstallTemplates();

inline constexpr const char* kStaticCampfirePath = "Prefabs/Scene/StaticCampfire";

// Whether the held view of the item `name` carries the install ray.
bool IsInstallable(const std::string& name);

}  // namespace content
