/*
 * Numbers the basic attributes; equipment rows store these integers, so changing one remaps the
 * table.
 */
#pragma once

namespace Varnholt {

enum class BasicRoleAttributesType : int {
    Hp = 1,
    Hunger = 2,
    Drink = 3,
    Immunity = 4,
    Vit = 5,
    Attack = 6,
    Defend = 7,
    Nil = 255
};

}  // namespace Varnholt
