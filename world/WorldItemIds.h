#pragma once
#include <array>

// The items the world's code asks for by id; the shipped-tables test checks that every one of
// kWorldItemIds has its rows.
namespace WorldItemIds {
// What felled trees, cut bushes and broken rocks throw out.
inline constexpr int kStick = 900201;
inline constexpr int kWood = 900301;
inline constexpr int kStone = 900302;
inline constexpr int kFlint = 500606;
// Installations a saved game puts back with their logic.
inline constexpr int kLocker = 500601;
inline constexpr int kCampfire = 500602;
inline constexpr int kGenerator = 500501;
inline constexpr int kSandbag = 500603;
inline constexpr int kSpotlight = 500502;
inline constexpr int kPlantedSlot = 500702;
inline constexpr int kBarbedWire = 500604;

inline constexpr std::array kWorldItemIds = {kStick,     kWood,        kStone,     kFlint,
                                             kLocker,    kCampfire,    kGenerator, kSandbag,
                                             kSpotlight, kPlantedSlot, kBarbedWire};
}  // namespace WorldItemIds
