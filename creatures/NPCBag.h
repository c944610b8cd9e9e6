#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class NPCBase;

// An NPC's own bag, kept as text: "number,id,freshness;" per stack. The NPC feeds and doctors
// itself from it; the player fills it through the NPC screen.
class NPCBag : public engine::Behaviour {
public:
    struct MyItem {
        int number = 0;
        std::string id;
        int freshness = 0;
    };

    std::string npcBagData;
    std::vector<MyItem> defaultBagItem = {{2, "200101", 999}, {2, "200102", 999}};
    std::vector<MyItem> tmpBagDataList;
    engine::Ref<NPCBase> m_npc;

    void Start() override;

    void InitData_new();
    // The bag of this NPC's saved record; false, leaving the bag as it was, when there is none.
    bool InitData_old();
    void GetTmpBagDataDic();
    void SupplyDrug_Health();
    void SupplyFood_Hunger();
    void SupplyFood_Thirst();

    // Only closed entries are read. An entry without its three fields, with a count or freshness
    // that is no whole number, a count below 1 or an id the item index does not know is skipped
    // with a log line: a damaged save must not stop the NPC.
    static std::vector<MyItem> Parse(const std::string& text);
    static std::string Write(const std::vector<MyItem>& items);

private:
    enum class Need { health, hunger, thirst };
    void Supply(Need need);
    NPCBase* Owner();
};
