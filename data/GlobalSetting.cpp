/*
 * Turns the configured language text into an enum value, accepting only a whole number with
 * nothing before or after it.
 */
#include "data/GlobalSetting.h"

#include <charconv>

#include "data/GameConfigurate.h"

LanguageType GlobalSetting::language() {
    const std::string& text = GameConfigurate::Language;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return LanguageType::None;
    return static_cast<LanguageType>(value);
}
