/*
 * Reads today's date from the system clock in local time unless a date held in one static optional
 * overrides it.
 */
#include "engine/LocalDate.h"

#include <ctime>

#include "engine/Engine.h"

namespace engine {

namespace {

std::optional<LocalDate>& Fixed() {
    static std::optional<LocalDate> fixed;
    return fixed;
}

}  // namespace

LocalDate LocalDate::Today() {
    if (Fixed()) return *Fixed();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return LocalDate{};
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 11 gives month 12.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void LocalDate::Set(const LocalDate& date) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { Fixed().reset(); });
    }
    Fixed() = date;
}

void LocalDate::Clear() {
    Fixed().reset();
}

}  // namespace engine
