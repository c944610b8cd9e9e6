#pragma once
#include <array>

// The texts of the bag, crafting, cooking, locker and notebook screens, by their LanguageUnit id;
// the shipped-tables test checks that every one of kInventoryTextIds is in the table.
namespace InventoryTextIds {
inline constexpr int kTabItems = 21700;
inline constexpr int kDismantle = 21701;
inline constexpr int kTabCrafting = 21702;
inline constexpr int kMake = 21703;
inline constexpr int kThrow = 21704;
inline constexpr int kShortcuts = 21705;
inline constexpr int kCook = 21706;
inline constexpr int kNotebook = 21707;
inline constexpr int kTabIntro = 21708;
inline constexpr int kTabLetters = 21709;
inline constexpr int kTabRecipes = 21710;
inline constexpr int kWeapons = 21711;
inline constexpr int kTools = 21712;
inline constexpr int kMaterials = 21713;
inline constexpr int kOthers = 21714;
inline constexpr int kUnlock = 21715;
inline constexpr int kAnyBerry = 21716;
inline constexpr int kNotebookIntro = 21717;
inline constexpr int kLocker = 21718;
inline constexpr int kBag = 21719;
inline constexpr int kClose = 21206;
inline constexpr int kBack = 21005;

inline constexpr std::array kInventoryTextIds = {
    kTabItems, kDismantle,     kTabCrafting, kMake,    kThrow, kShortcuts, kCook,   kNotebook,
    kTabIntro, kTabLetters,    kTabRecipes,  kWeapons, kTools, kMaterials, kOthers, kUnlock,
    kAnyBerry, kNotebookIntro, kLocker,      kBag,     kClose, kBack};
}  // namespace InventoryTextIds
