#pragma once

namespace content {

// The held views "Prefabs/PlayerWeapons/<Name>": both hands and one per row of the weapon and tool
// tables, read from the compiled tables in the read-only data folder, each with its weapon tuning,
// pose and clips; the thrown projectiles, bullet holes and effects.
void RegisterPlayerWeaponTemplates();

}  // namespace content
