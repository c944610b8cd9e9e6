#pragma once

// Tool spawn areas: the two digits after the underscore are digits 3 and 4 of the ids drawn.
enum class ItemToolType {
    area_01,
    area_02,
    area_03,
    area_04,
    area_05,
    area_06,
    area_07,
    area_08,
    area_09,
    area_10
};
