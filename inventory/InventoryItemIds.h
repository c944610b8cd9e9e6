#pragma once
#include <array>

#include "player/PlayerItemIds.h"

// The items the inventory screens ask for by id; the shipped-tables test checks that every one of
// kInventoryItemIds, kBerries and kFreshFoods has its rows.
namespace InventoryItemIds {
// Rounds stay off the shortcut bar and have no use button.
inline constexpr const char* kAmmunition = PlayerItemIds::kAmmunition;
// The torch shows its wear and its HUD icon.
inline constexpr const char* kTorch = "500605";
// Drinking a jar or a jug of water leaves the empty container.
inline constexpr const char* kCannedInfectedWater = PlayerItemIds::kCannedInfectedWater;
inline constexpr const char* kJuggedInfectedWater = PlayerItemIds::kJuggedInfectedWater;
inline constexpr const char* kCannedBoiledWater = "200405";
inline constexpr const char* kJuggedBoiledWater = "200406";
inline constexpr const char* kEmptyJar = "500607";
inline constexpr const char* kCanteen = "500301";
// The campfire cooks these from their raw forms.
inline constexpr const char* kRawMeat = "200401";
inline constexpr const char* kRoastMeat = "200402";
// The handbook's one recipe with alternatives: a stone and any one berry.
inline constexpr const char* kBerryJam = "200407";
inline constexpr const char* kStone = "900302";
inline constexpr std::array kBerries = {"200201", "200202", "200203", "200204", "200205"};
// Fresh foods dismantle by their freshness.
inline constexpr std::array kFreshFoods = {"200120", "200121", "200122", "200123", "200124", "200125"};

inline constexpr std::array kInventoryItemIds = {kAmmunition,
                                                 kTorch,
                                                 kCannedInfectedWater,
                                                 kJuggedInfectedWater,
                                                 kCannedBoiledWater,
                                                 kJuggedBoiledWater,
                                                 kEmptyJar,
                                                 kCanteen,
                                                 kRawMeat,
                                                 kRoastMeat,
                                                 kBerryJam,
                                                 kStone};
}  // namespace InventoryItemIds
