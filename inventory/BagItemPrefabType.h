#pragma once

// Which grid an item cell belongs to.
enum class BagItemPrefabType {
    none = 0,
    shortCut = 1,
    bagItem = 2,
    equipment = 3,
    resolve = 4,
    locker = 5,
    npc = 6,
    tmp = 7,
    campfire = 8
};
