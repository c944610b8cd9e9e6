#pragma once

namespace content {

// One drivable car per row of the car table, "Prefabs/ItemPrefab/Car/<Name>"; the car's fire and
// explosion effects, its state icons and its sounds.
void RegisterCarTemplates();

}  // namespace content
