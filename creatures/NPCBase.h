#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

class NPCBag;

// One NPC of the play scene: health, hunger and thirst that fall every game hour, self-supply from
// its own bag, death, and its record in the game file.
class NPCBase : public engine::Behaviour {
public:
    std::string ID;
    int health_max = 100, hunger_max = 100, thirst_max = 100;
    int health_reduce_prehour = 10;
    int hunger_reduce_prehour = 10, thirst_reduce_prehour = 10;
    int health_check_line = 30, hunger_check_line = 30, thirst_check_line = 30;
    // The live values, saved as they are. Values raised by self-supply may pass 100.
    std::shared_ptr<ProtoData::NPC> m_data = std::make_shared<ProtoData::NPC>();
    engine::Ref<NPCBag> m_bag;
    bool is_new = false;
    float curhour = 0.0f;
    bool is_reduce = false;
    bool is_initDatFinish = false;
    bool is_PlayerIn = false;
    engine::Ref<engine::GameObject> m_player;
    // The anchor above the head that the NPC button hovers over.
    engine::Ref<engine::Transform> nameFollow;
    TableDic<std::string, ProtoData::NPCHandbookOrigin> NPCHandbookOriginDic;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HealthAdd(int n);
    void HungerAdd(int n);
    void ThirstAdd(int n);
    void Invoker_hungerReduce();
    void Invoker_ThirstReduce();
    void Invoker_healthReduce();
    void CheckHealth();
    void CheckHunger();
    void CheckThirst();
    void SaveNPCData();
    void NPCDie();
    engine::Routine InitData();

    // The trigger volume around the NPC reports the player here.
    void OnPlayerEnter(engine::GameObject* player);
    void OnPlayerLeft();

private:
    void InitAsNew();
    void HourlyTick();
    bool IsCurrentNPC() const;
    // What a continued game held for this NPC, kept for a save that comes before InitData ran.
    std::shared_ptr<ProtoData::NPC> mSavedRecord;
};
