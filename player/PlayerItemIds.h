#pragma once
#include <array>

// The items the player's code asks for by id; the shipped-tables test checks that every one of
// kPlayerItemIds has its rows.
namespace PlayerItemIds {
// A gun reloads from these rounds in the bag.
inline constexpr const char* kAmmunition = "500401";
// Thrown weapons, known by the name of their held view.
inline constexpr const char* kSignalShell = "500701";
inline constexpr const char* kSharpStone = "300801";

// A canteen or an empty jar filled at the water.
inline constexpr const char* kJuggedInfectedWater = "200404";
inline constexpr const char* kCannedInfectedWater = "200403";

inline constexpr std::array kPlayerItemIds = {kAmmunition, kSignalShell, kSharpStone, kJuggedInfectedWater,
                                              kCannedInfectedWater};
}  // namespace PlayerItemIds
