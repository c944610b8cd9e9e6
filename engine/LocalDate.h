#pragma once
#include <optional>

namespace engine {

// The device's calendar date in its own time zone. Tests fix it with Set.
struct LocalDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    static LocalDate Today();
    // A fixed date until Clear (or an engine reset).
    static void Set(const LocalDate& date);
    static void Clear();
};

}  // namespace engine
