#pragma once
#include <optional>
#include <string>

#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"

// Texts in the current language: interface texts by number, item and NPC names and descriptions
// by id, and the story letters.
class LanguageSeting {
public:
    enum class ContentType { None = 0, Name = 1, Intro = 2 };

    LanguageSeting() = delete;

    // Takes the store's dictionaries; every lookup does it first while the item index is empty.
    static void InitData();

    // "no kown: " and the number when the table has no such text.
    static std::string GetString(int key);
    // None for an item of a kind without texts, and for an id found in no table.
    static std::optional<std::string> GetString(const std::string& id, ContentType contentType);
    static std::optional<std::string> GetName(const std::string& id);
    static std::optional<std::string> GetIntro(const std::string& id);
    // "unkown" for a letter that is not in the table.
    static std::string GetLetter(const std::string& id);

    // Caches of the store's dictionaries; they share its rows.
    static inline TableDic<std::string, ProtoData::TItem> AllItemDictionary;
    static inline TableDic<std::string, ProtoData::TDrug> DrugDictionary;
    static inline TableDic<std::string, ProtoData::TFood> FoodDictionary;
    static inline TableDic<std::string, ProtoData::TWeapon> WeaponDictionary;
    static inline TableDic<std::string, ProtoData::TArmor> ArmorDictionary;
    static inline TableDic<std::string, ProtoData::TTool> ToolDictionary;
    static inline TableDic<std::string, ProtoData::TStaff> StaffDictionary;
    static inline TableDic<std::string, ProtoData::NPCHandbookOrigin> NPCHandbookOriginDictionary;
    static inline TableDic<std::string, ProtoData::TLetter> LetterDictionary;
    static inline TableDic<int, ProtoData::LanguageUnit> languageDictionary;
};
