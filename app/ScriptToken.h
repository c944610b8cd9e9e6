#pragma once
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

// One word of a script line; a word in double quotes may hold spaces ("FPS Character/Head").
struct ScriptToken {
    std::string text;
    bool quoted = false;

    // The whole word as a finite number; empty for anything else ("1e3" and "-2.5" are numbers,
    // "12abc", "nan" and "inf" are not).
    std::optional<double> AsNumber() const {
        double value = 0.0;
        const char* last = text.data() + text.size();
        auto [end, ec] = std::from_chars(text.data(), last, value);
        if (quoted || text.empty() || ec != std::errc{} || end != last || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // The whole word as a whole number.
    std::optional<long> AsInteger() const {
        long value = 0;
        const char* last = text.data() + text.size();
        auto [end, ec] = std::from_chars(text.data(), last, value);
        if (quoted || text.empty() || ec != std::errc{} || end != last) return std::nullopt;
        return value;
    }
};
