#pragma once
#include <cstdint>

// Areas whose spawn points make cars; the digits after the underscore are digits 3 and 4 of the ids.
enum class ItemCarType : int32_t { area_01, area_02, area_05 };
