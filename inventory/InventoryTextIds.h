#pragma once
#include <array>

// The texts of the bag, crafting, cooking, locker and notebook screens, by their LanguageUnit id;
// the shipped-tables test checks that every one of kInventoryTextIds is in the table.
namespace InventoryTextIds {
inline constexpr int kTabItems = 21500;
inline constexpr int kDismantle = 21501;
inline constexpr int kTabCrafting = 21502;
inline constexpr int kMake = 21503;
inline constexpr int kThrow = 21504;
inline constexpr int kShortcuts = 21505;
inline constexpr int kCook = 21506;
inline constexpr int kNotebook = 21507;
inline constexpr int kTabIntro = 21508;
inline constexpr int kTabLetters = 21509;
inline constexpr int kTabRecipes = 21510;
inline constexpr int kWeapons = 21511;
inline constexpr int kTools = 21512;
inline constexpr int kMaterials = 21513;
inline constexpr int kOthers = 21514;
inline constexpr int kUnlock = 21515;
inline constexpr int kAnyBerry = 21516;
inline constexpr int kNotebookIntro = 21517;
inline constexpr int kLocker = 21518;
inline constexpr int kBag = 21519;
inline constexpr int kClose = 21206;
inline constexpr int kBack = 21005;

inline constexpr std::array kInventoryTextIds = {
    kTabItems, kDismantle,     kTabCrafting, kMake,    kThrow, kShortcuts, kCook,   kNotebook,
    kTabIntro, kTabLetters,    kTabRecipes,  kWeapons, kTools, kMaterials, kOthers, kUnlock,
    kAnyBerry, kNotebookIntro, kLocker,      kBag,     kClose, kBack};
}  // namespace InventoryTextIds
