/*
 * Gives the equipment kinds fixed numbers, with zero meaning nothing equipped.
 */
#pragma once

enum class EquipType : int {
    None = 0,
    Weapon = 1,
    Head = 2,
    Armor = 3,
    BackPack = 4,
    Foot = 5,
    FPSItemView = 6
};
