/*
 * Turns the bag's text into item stacks and back, and lets the NPC consume from them. npcBagData
 * is the lasting form; tmpBagDataList is a parsed copy, made anew for each supply. An InitData
 * method fills the text first; a Supply call then parses it, takes units, raises the NPC's values
 * and writes the remainder back.
 */
#include "creatures/NPCBag.h"

#include <charconv>

#include "bat/RecordText.h"
#include "creatures/NPCBase.h"
#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "engine/Log.h"
#include "inventory/UINPCDirector.h"

namespace {

// Keeps empty fields, so the count shows a missing or extra comma: "2,200101,999" gives three,
// "2,,999" also three with an empty id, and "" gives one.
std::vector<std::string> Fields(const std::string& entry) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;) {
        const size_t at = entry.find(',', from);
        fields.push_back(entry.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return fields;
        from = at + 1;
    }
}

// The whole text must be the number: "12x" stops early and fails, and an overflowing value fails
// through ec. A leading minus passes, so range checks are left to the caller.
bool Whole(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

void NPCBag::Start() {
    m_npc = GetComponent<NPCBase>();
}

// Looked up on demand, so a call that comes before Start still finds the NPC.
NPCBase* NPCBag::Owner() {
    if (!m_npc) m_npc = GetComponent<NPCBase>();
    return m_npc.get();
}

std::vector<NPCBag::MyItem> NPCBag::Parse(const std::string& text) {
    std::vector<MyItem> items;
    const auto& index = GameDataKit::GetAllItemDictionary();
    for (const std::string& entry : RecordText::SplitClosed(text, ';')) {
        const auto fields = Fields(entry);
        MyItem item;
        const char* fault = nullptr;
        // The field count comes first because the later tests index fields[0] to fields[2].
        if (fields.size() != 3)
            fault = "it is not number,id,freshness";
        else if (!Whole(fields[0], item.number) || !Whole(fields[2], item.freshness))
            fault = "its number or freshness is no whole number";
        else if (item.number < 1)
            fault = "it holds no unit";
        else if (index.find(fields[1]) == index.end())
            fault = "the item index has no such id";
        if (fault) {
            engine::Log::Warning("NPCBag: entry '{}' of the bag '{}' is skipped: {}", entry, text, fault);
            continue;
        }
        item.id = fields[1];
        items.push_back(std::move(item));
    }
    return items;
}

// The last stack gets its semicolon too, as Parse reads closed entries: the default bag becomes
// "2,200101,999;2,200102,999;".
std::string NPCBag::Write(const std::vector<MyItem>& items) {
    std::string text;
    for (const auto& item : items)
        text += std::to_string(item.number) + "," + item.id + "," + std::to_string(item.freshness) + ";";
    return text;
}

void NPCBag::InitData_new() {
    npcBagData = Write(defaultBagItem);
}

bool NPCBag::InitData_old() {
    auto* npc = Owner();
    if (!npc) return false;
    auto saved = GameSaveDirector::save_NPCDic.find(npc->ID);
    if (saved == GameSaveDirector::save_NPCDic.end() || !saved->second) return false;
    npcBagData = saved->second->bagdata();
    return true;
}

void NPCBag::GetTmpBagDataDic() {
    tmpBagDataList = Parse(npcBagData);
}

void NPCBag::SupplyDrug_Health() {
    Supply(Need::health);
}
void NPCBag::SupplyFood_Hunger() {
    Supply(Need::hunger);
}
void NPCBag::SupplyFood_Thirst() {
    Supply(Need::thirst);
}

// At most one unit of each entry, and the 79 limit is looked at again before every entry.
void NPCBag::Supply(Need need) {
    auto* npc = Owner();
    if (!npc) return;
    GetTmpBagDataDic();
    const auto& index = GameDataKit::GetAllItemDictionary();
    const auto& drugs = GameDataKit::GetDrugDictionary();
    const auto& foods = GameDataKit::GetFoodDictionary();
    // A reference to the live record, so a unit taken from one entry counts in the test for the
    // next: health 75 with two drugs of 10 takes one, reaching 85, and leaves the other.
    auto& record = *npc->m_data;
    std::vector<MyItem> left;
    for (MyItem item : tmpBagDataList) {
        auto kind = index.find(item.id);
        const std::string type = kind != index.end() ? kind->second->type() : "";
        if (need == Need::health && type == "Drug") {
            auto drug = drugs.find(item.id);
            if (drug != drugs.end() && record.health() <= 79 && drug->second->health() >= 1) {
                npc->HealthAdd(drug->second->health());
                --item.number;
            }
        } else if (need != Need::health && type == "Food") {
            auto food = foods.find(item.id);
            if (food != foods.end()) {
                const auto& row = *food->second;
                const bool wanted = need == Need::hunger ? record.hunger() <= 79 && row.hunger() >= 1
                                                         : record.thirst() <= 79 && row.thirst() >= 1;
                if (wanted) {
                    // A unit brings both its values whichever need was asked for, and neither is
                    // capped: 79 plus 30 gives 109.
                    npc->HungerAdd(row.hunger());
                    npc->ThirstAdd(row.thirst());
                    --item.number;
                }
            }
        }
        if (item.number >= 1) left.push_back(std::move(item));
    }
    // Rebuilt from the parsed entries, so text that Parse skipped is gone after this write.
    npcBagData = Write(left);
    if (auto* screen = UINPCDirector::mInstance) screen->RefreshNPCBag();
}
