#pragma once
#include <array>
#include <utility>

// The items creatures drop, as ranges of consecutive ids (first id, how many); the shipped-tables
// test checks that every id of kFoodDropRanges and kOtherDropRanges has its rows, and so every one of
// kNewNpcBag, what a new NPC's bag starts with.
namespace CreatureItemIds {
using DropRange = std::pair<int, int>;

inline constexpr DropRange kFoodDrop1{200101, 34};
inline constexpr DropRange kFoodDrop4{200401, 1};
inline constexpr DropRange kWeaponDrop1{300101, 5};
inline constexpr DropRange kWeaponDrop2{300201, 5};
inline constexpr DropRange kWeaponDrop3{300301, 1};
inline constexpr DropRange kWeaponDrop4{300401, 1};
inline constexpr DropRange kWeaponDrop6{300601, 3};
inline constexpr DropRange kArmorDrop1{400101, 33};
inline constexpr DropRange kArmorDrop3{400301, 6};
inline constexpr DropRange kArmorDrop4{400401, 3};
inline constexpr DropRange kArmorDrop5{400501, 4};
inline constexpr DropRange kArmorDrop6{400601, 1};
inline constexpr DropRange kArmorDrop7{400701, 1};
inline constexpr DropRange kArmorDrop8{400801, 1};
inline constexpr DropRange kToolDrop1{500101, 2};
inline constexpr DropRange kToolDrop2{500201, 2};
inline constexpr DropRange kToolDrop3{500301, 1};
inline constexpr DropRange kToolDrop4{500401, 1};
inline constexpr DropRange kToolDrop5{500501, 1};
inline constexpr DropRange kStaffDrop1{900101, 2};
inline constexpr DropRange kStaffDrop2{900201, 6};
inline constexpr DropRange kStaffDrop4{900401, 2};

// Food drops land as food; the others take the kind their id names.
inline constexpr std::array kFoodDropRanges = {kFoodDrop1, kFoodDrop4};
inline constexpr std::array kOtherDropRanges = {
    kWeaponDrop1, kWeaponDrop2, kWeaponDrop3, kWeaponDrop4, kWeaponDrop6, kArmorDrop1, kArmorDrop3,
    kArmorDrop4,  kArmorDrop5,  kArmorDrop6,  kArmorDrop7,  kArmorDrop8,  kToolDrop1,  kToolDrop2,
    kToolDrop3,   kToolDrop4,   kToolDrop5,   kStaffDrop1,  kStaffDrop2,  kStaffDrop4};

// A new NPC feeds and waters itself from these, two of each.
inline constexpr std::array kNewNpcBag = {"200101", "200102"};
}  // namespace CreatureItemIds
