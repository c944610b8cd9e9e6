#pragma once
#include <array>

// The texts of the bag, crafting, cooking, locker and notebook screens, by their LanguageUnit id;
// the shipped-tables test checks that every one of kInventoryTextIds is in the table.
namespace InventoryTextIds {
inline constexpr int kTabItems = 21600;
inline constexpr int kDismantle = 21601;
inline constexpr int kTabCrafting = 21602;
inline constexpr int kMake = 21603;
inline constexpr int kThrow = 21604;
inline constexpr int kShortcuts = 21605;
inline constexpr int kCook = 21606;
inline constexpr int kNotebook = 21607;
inline constexpr int kTabIntro = 21608;
inline constexpr int kTabLetters = 21609;
inline constexpr int kTabRecipes = 21610;
inline constexpr int kWeapons = 21611;
inline constexpr int kTools = 21612;
inline constexpr int kMaterials = 21613;
inline constexpr int kOthers = 21614;
inline constexpr int kUnlock = 21615;
inline constexpr int kAnyBerry = 21616;
inline constexpr int kNotebookIntro = 21617;
inline constexpr int kLocker = 21618;
inline constexpr int kBag = 21619;
inline constexpr int kClose = 21206;
inline constexpr int kBack = 21005;

inline constexpr std::array kInventoryTextIds = {
    kTabItems, kDismantle,     kTabCrafting, kMake,    kThrow, kShortcuts, kCook,   kNotebook,
    kTabIntro, kTabLetters,    kTabRecipes,  kWeapons, kTools, kMaterials, kOthers, kUnlock,
    kAnyBerry, kNotebookIntro, kLocker,      kBag,     kClose, kBack};
}  // namespace InventoryTextIds
