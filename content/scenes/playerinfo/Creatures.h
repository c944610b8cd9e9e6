#pragma once

namespace content::playerinfo {

// The creatures' managers on "ZombieAIManager" (the incident relay and the zombie refresh, with
// "AllZombie" and "OtherZombie" moved below it so that the incidents reach every creature), and a
// spawner on every spawn box of the world map. Runs after the world is built.
void BuildCreatures();

}  // namespace content::playerinfo
