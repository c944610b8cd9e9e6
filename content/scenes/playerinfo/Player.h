#pragma once

namespace content::playerinfo {

// The equipment attribute table as a text asset; safe to call more than once.
void RegisterEquipmentTable();

// The player object (tagged "Player") with its vitals, afflictions and motor, and the attribute
// manager with its equipment table. Call while the scene is being built.
void BuildPlayer();

}  // namespace content::playerinfo
