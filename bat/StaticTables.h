#pragma once
#include <array>
#include <string_view>

// The sixteen static tables, in the order the store fetches them. The store, the table compiler
// and the tests all take the list from here.
inline constexpr std::array<std::string_view, 16> kStaticTables = {
    "AppPurchase",
    "HandbookOrigin",
    "HandbookTarget",
    "LanguageUnit",
    "NPCHandbookOrigin",
    "NPCHandbookTarget",
    "Resolve",
    "TArmor",
    "TCar",
    "TDrug",
    "TFood",
    "TItem",
    "TLetter",
    "TStaff",
    "TTool",
    "TWeapon",
};
