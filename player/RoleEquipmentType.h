/*
 * Keys the equipment map in RoleState, so each value holds one item.
 */
#pragma once

namespace Varnholt {

enum class RoleEquipmentType : int {
    Head = 1,
    Face = 2,
    Body_Clothes = 3,
    Body_Backpack = 4,
    Body_Armor = 5,
    Leg = 6,
    HandHold = 7,
    Nil = 255
};

}  // namespace Varnholt
