#pragma once

// Car spawn areas: the two digits after the underscore are digits 3 and 4 of the ids drawn.
enum class ItemCarType { area_01, area_02, area_05 };
