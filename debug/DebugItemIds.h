#pragma once
#include <array>

// The items the developer panels ask for by id; the shipped-tables test checks that every one of
// kDebugItemIds has its rows.
namespace DebugItemIds {
// The special item the test panel hands out.
inline constexpr const char* kChips = "200107";

inline constexpr std::array kDebugItemIds = {kChips};
}  // namespace DebugItemIds
