#pragma once
#include <array>

// The texts the data layer hands to the interface, by their LanguageUnit id; the shipped-tables
// test checks that every one of kDataTextIds is in the table.
namespace DataTextIds {
// Shown on the refresh panel once a save went through.
inline constexpr int kGameSaved = 1025;

inline constexpr std::array kDataTextIds = {kGameSaved};
}  // namespace DataTextIds
