#pragma once

// What a tapped item cell does.
enum class BagModle { bag = 0, shortedit = 1, locker = 2, npc = 3, campfire = 4 };
