#pragma once
#include <array>

// The texts the inventory screens show, by their LanguageUnit id; the shipped-tables test checks
// that every one of kInventoryTextIds is in the table.
namespace InventoryTextIds {
// The use button's labels.
inline constexpr int kUse = 1017;
inline constexpr int kEquip = 1030;
inline constexpr int kUnload = 1031;
// "Got {0}": the notice of a stack picked up.
inline constexpr int kGot = 20014;
inline constexpr int kNoEquip = 20015;
// The item intro's value lines and the stale warning.
inline constexpr int kHealth = 20016;
inline constexpr int kImmunity = 20017;
inline constexpr int kHunger = 20018;
inline constexpr int kThirst = 20019;
inline constexpr int kStale = 20020;

inline constexpr std::array kInventoryTextIds = {kUse,    kEquip,    kUnload, kGot,    kNoEquip,
                                                 kHealth, kImmunity, kHunger, kThirst, kStale};
}  // namespace InventoryTextIds
