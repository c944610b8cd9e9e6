#pragma once
#include <cstdint>

// What a spawn point makes; numbered apart from SceneItemType (collections and seeds never spawn).
enum class ItemType : int32_t { drug = 0, food = 1, weapon = 2, armor = 3, tool = 4, car = 5, staff = 6 };
