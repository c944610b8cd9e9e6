#pragma once
#include <array>

// The texts the creatures' code shows, by their LanguageUnit id; the shipped-tables test checks that
// every one of kCreatureTextIds is in the table.
namespace CreatureTextIds {
// The NPC status page's value lines.
inline constexpr int kHealthLabel = 20016;
inline constexpr int kHungerLabel = 20018;
inline constexpr int kThirstLabel = 20019;

inline constexpr std::array kCreatureTextIds = {kHealthLabel, kHungerLabel, kThirstLabel};
}  // namespace CreatureTextIds
