#pragma once
#include "world/SceneItemType.h"

// What felling, breaking and gathering throw out: one unit of an item, worn as its table says,
// through the scene's item thrower (which carries the stack it is given whole, so an empty stack
// would come back from the world as nothing).
class GatherDrop {
public:
    GatherDrop() = delete;

    // False, with a log line, when there is no thrower or nothing was made.
    static bool Throw(int id, SceneItemType type);
};
