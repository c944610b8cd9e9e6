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
// The NPC screen's tabs and buttons.
inline constexpr int kNpcTalk = 21600;
inline constexpr int kNpcCraft = 21601;
inline constexpr int kNpcGive = 21602;
inline constexpr int kNpcMake = 21603;
inline constexpr int kNpcHandOver = 21604;
// The titles of the giving page's tray and of the NPC's own bag.
inline constexpr int kNpcTray = 21720;
inline constexpr int kNpcBag = 21721;
// The notebook's locked recipe browser.
inline constexpr int kRecipesLocked = 20025;

inline constexpr std::array kInventoryTextIds = {
    kTabItems,      kDismantle,     kTabCrafting, kMake,    kThrow,    kShortcuts,   kCook,    kNotebook,
    kTabIntro,      kTabLetters,    kTabRecipes,  kWeapons, kTools,    kMaterials,   kOthers,  kUnlock,
    kAnyBerry,      kNotebookIntro, kLocker,      kBag,     kClose,    kBack,        kUse,     kEquip,
    kUnload,        kGot,           kNoEquip,     kHealth,  kImmunity, kHunger,      kThirst,  kStale,
    kRecipesLocked, kNpcTalk,       kNpcCraft,    kNpcGive, kNpcMake,  kNpcHandOver, kNpcTray, kNpcBag};
}  // namespace InventoryTextIds
