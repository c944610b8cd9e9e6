/*
 * Looks up display texts for numeric keys, items, NPCs and letters, in English or Chinese by the
 * language set at the moment of the call. The static caches are filled together from the data
 * store on first use and emptied at engine shutdown. An id is sought first in the item table,
 * whose type selects the kind table holding the texts, and only then in the NPC table. A failed
 * lookup gives an empty optional or a placeholder text, depending on the method.
 */
#include "data/LanguageSeting.h"

#include "data/GameDataKit.h"
#include "data/GlobalSetting.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// Every language other than English, including None from an unreadable setting, gets the Chinese
// texts.
bool IsEnglish() {
    return GlobalSetting::language() == LanguageType::English;
}

void FillCachesIfEmpty() {
    // One dictionary stands for all of them, as InitData fills them together. While there is no
    // store it stays empty, so the next lookup tries again.
    if (LanguageSeting::AllItemDictionary.empty()) LanguageSeting::InitData();
}

// The caches belong to one run of the game; an engine reset starts another.
void EnsureResetHook() {
    // InitData can run many times; the flag keeps it from adding the same hook again.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine::Instance().AddHook(engine::Engine::Phase::Shutdown, [] {
        LanguageSeting::AllItemDictionary.clear();
        LanguageSeting::DrugDictionary.clear();
        LanguageSeting::FoodDictionary.clear();
        LanguageSeting::WeaponDictionary.clear();
        LanguageSeting::ArmorDictionary.clear();
        LanguageSeting::ToolDictionary.clear();
        LanguageSeting::StaffDictionary.clear();
        LanguageSeting::NPCHandbookOriginDictionary.clear();
        LanguageSeting::LetterDictionary.clear();
        LanguageSeting::languageDictionary.clear();
    });
}

// Works for any row type with these four getters, so one function serves the item kinds and the
// NPCs.
template <typename Row>
std::string Pick(const Row& row, LanguageSeting::ContentType contentType) {
    bool name = contentType == LanguageSeting::ContentType::Name;
    if (IsEnglish()) return name ? row.name() : row.intro();
    return name ? row.namechinese() : row.introchinese();
}

template <typename Dic>
std::optional<std::string> FromKindTable(const Dic& dic, const std::string& id,
                                         LanguageSeting::ContentType contentType) {
    auto it = dic.find(id);
    // The item table can list an id that its kind table lacks; this ends in a warning and no text.
    if (it == dic.end()) {
        engine::Log::Warning("LanguageSeting: item {} is missing from its kind table", id);
        return std::nullopt;
    }
    return Pick(*it->second, contentType);
}

}  // namespace

void LanguageSeting::InitData() {
    // Registered before the caches are filled, so that filled caches have a hook to empty them.
    EnsureResetHook();
    AllItemDictionary = GameDataKit::GetAllItemDictionary();
    DrugDictionary = GameDataKit::GetDrugDictionary();
    FoodDictionary = GameDataKit::GetFoodDictionary();
    WeaponDictionary = GameDataKit::GetWeaponDictionary();
    ArmorDictionary = GameDataKit::GetArmorDictionary();
    ToolDictionary = GameDataKit::GetToolDictionary();
    StaffDictionary = GameDataKit::GetStaffDictionary();
    NPCHandbookOriginDictionary = GameDataKit::GetNPCHandbookOriginDictionary();
    LetterDictionary = GameDataKit::GetLetterDictionary();
    languageDictionary = GameDataKit::GetLanguageDictionary();
}

std::string LanguageSeting::GetString(int key) {
    FillCachesIfEmpty();
    auto it = languageDictionary.find(key);
    // An unknown key gives visible text instead of an error: 42 becomes "no kown: 42".
    if (it == languageDictionary.end()) return "no kown: " + std::to_string(key);
    return IsEnglish() ? it->second->english() : it->second->chinese();
}

std::optional<std::string> LanguageSeting::GetString(const std::string& id, ContentType contentType) {
    FillCachesIfEmpty();
    // An id present in both tables is treated as an item, and the NPC table is not consulted.
    if (auto item = AllItemDictionary.find(id); item != AllItemDictionary.end()) {
        const std::string& type = item->second->type();
        if (type == "Drug") return FromKindTable(DrugDictionary, id, contentType);
        if (type == "Food") return FromKindTable(FoodDictionary, id, contentType);
        if (type == "Weapon") return FromKindTable(WeaponDictionary, id, contentType);
        if (type == "Armor") return FromKindTable(ArmorDictionary, id, contentType);
        if (type == "Tool") return FromKindTable(ToolDictionary, id, contentType);
        if (type == "Staff") return FromKindTable(StaffDictionary, id, contentType);
        // A type outside the six above gives no text, and without a log line.
        return std::nullopt;
    }
    auto npc = NPCHandbookOriginDictionary.find(id);
    if (npc == NPCHandbookOriginDictionary.end()) {
        engine::Log::Warning("LanguageSeting: {} is neither an item nor an NPC", id);
        return std::nullopt;
    }
    return Pick(*npc->second, contentType);
}

std::optional<std::string> LanguageSeting::GetName(const std::string& id) {
    return GetString(id, ContentType::Name);
}

std::optional<std::string> LanguageSeting::GetIntro(const std::string& id) {
    return GetString(id, ContentType::Intro);
}

// A letter's text is its intro field. A missing letter gives a fixed word, so the caller gets no
// empty optional to test for.
std::string LanguageSeting::GetLetter(const std::string& id) {
    FillCachesIfEmpty();
    auto it = LetterDictionary.find(id);
    if (it == LetterDictionary.end()) return "unkown";
    return IsEnglish() ? it->second->intro() : it->second->introchinese();
}
