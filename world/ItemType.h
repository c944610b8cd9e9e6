#pragma once

// The kind of item a spawn point makes; numbered apart from SceneItemType.
enum class ItemType { drug = 0, food = 1, weapon = 2, armor = 3, tool = 4, car = 5, staff = 6 };
