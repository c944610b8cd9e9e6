/*
 * Runs an NPC's needs on the game clock. Start finds the saved record, InitData fills m_data a
 * frame later and raises is_initDatFinish, and Update then lowers the values once per game hour
 * and notices death. Until that flag is up, Update does nothing and a save falls back on
 * mSavedRecord. The hourly tick asks the bag for supplies, and the bag raises the values through
 * the Add methods.
 */
#include "creatures/NPCBase.h"

#include <algorithm>
#include <cmath>

#include "creatures/NPCBag.h"
#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/GlobalSetting.h"
#include "engine/Log.h"
#include "inventory/UINPCDirector.h"
#include "world/SceneWeatherControl.h"

namespace {

float FractionOfHour(float hour) {
    return hour - std::floor(hour);
}

}  // namespace

void NPCBase::Start() {
    is_new = GameDataKit::CheckIfNewGame();
    m_bag = GetComponent<NPCBag>();
    NPCHandbookOriginDic = GameDataKit::GetNPCHandbookOriginDictionary();
    if (!is_new) {
        auto saved = GameSaveDirector::save_NPCDic.find(ID);
        if (saved != GameSaveDirector::save_NPCDic.end()) mSavedRecord = saved->second;
    }
    // mSavedRecord must be set by now: both InitData and an early save read it.
    StartCoroutine(InitData());
    GameSaveDirector::SaveDataPost_npc.Add(this, &NPCBase::SaveNPCData);
    if (auto* weather = SceneWeatherControl::mInstance) curhour = weather->Current_Time;
    // A start in the last tenth of an hour, say 14.95, still owes that hour's tick.
    if (FractionOfHour(curhour) > 0.9f) is_reduce = true;
}

// Undoes Start's registration; otherwise a later save could call into a destroyed NPC.
void NPCBase::OnDestroy() {
    GameSaveDirector::SaveDataPost_npc.Remove(this, &NPCBase::SaveNPCData);
}

engine::Routine NPCBase::InitData() {
    co_await engine::NextFrame{};
    auto row = NPCHandbookOriginDic.find(ID);
    if (row != NPCHandbookOriginDic.end()) {
        m_data->set_name(GlobalSetting::language() == LanguageType::English ? row->second->name()
                                                                            : row->second->namechinese());
        m_data->set_intro(row->second->intro());
    } else {
        engine::Log::Warning("NPCBase: the NPC handbook has no row {}", ID);
    }
    m_data->set_npcid(ID);
    if (is_new) {
        InitAsNew();
    } else if (!mSavedRecord) {
        engine::Log::Warning("NPCBase: the game file holds no record of NPC {}; it starts as a new NPC", ID);
        InitAsNew();
    } else {
        m_data->set_health(mSavedRecord->health());
        m_data->set_hunger(mSavedRecord->hunger());
        m_data->set_thirst(mSavedRecord->thirst());
        m_data->set_die(mSavedRecord->die());
        if (m_bag) m_bag->InitData_old();
        // Without a bag component the saved text is carried through, so the next save keeps it.
        m_data->set_bagdata(m_bag ? m_bag->npcBagData : mSavedRecord->bagdata());
    }
    is_initDatFinish = true;
    if (m_data->die())
        NPCDie();
    else if (IsCurrentNPC())  // the player stood in the trigger before the record was filled
        UINPCDirector::mInstance->ShowNPCUI(this);
}

void NPCBase::InitAsNew() {
    m_data->set_health(health_max);
    m_data->set_hunger(hunger_max);
    m_data->set_thirst(thirst_max);
    m_data->set_die(false);
    if (m_bag) m_bag->InitData_new();
    m_data->set_bagdata(m_bag ? m_bag->npcBagData : "");
}

void NPCBase::Update() {
    if (!is_initDatFinish || m_data->die()) return;
    auto* weather = SceneWeatherControl::mInstance;
    if (!weather) return;
    curhour = weather->Current_Time;
    if (m_data->health() <= 0) {
        NPCDie();
        return;
    }
    // is_reduce is armed in an hour's first tenth and spent in its last: 14.05 arms it, 14.91
    // ticks and clears it, 14.95 does nothing.
    const float fraction = FractionOfHour(curhour);
    if (fraction < 0.1f) is_reduce = true;
    if (fraction > 0.9f && is_reduce) HourlyTick();
}

// The zero test comes before the meal: hunger 10 falls to 0, health 100 to 90, and then the bag is
// asked for food. CheckHealth runs before the next Update looks for death, so a drug can lift an
// NPC from 0 in time.
void NPCBase::HourlyTick() {
    Invoker_hungerReduce();
    Invoker_ThirstReduce();
    if (m_data->hunger() <= 0 || m_data->thirst() <= 0) Invoker_healthReduce();
    CheckHealth();
    CheckHunger();
    CheckThirst();
    is_reduce = false;
    if (IsCurrentNPC()) UINPCDirector::mInstance->ShowNPCUI(this);
}

void NPCBase::HealthAdd(int n) {
    m_data->set_health(m_data->health() + n);
}
void NPCBase::HungerAdd(int n) {
    m_data->set_hunger(m_data->hunger() + n);
}
void NPCBase::ThirstAdd(int n) {
    m_data->set_thirst(m_data->thirst() + n);
}

// Stops at 0: 5 less 10 gives 0. Health has no such floor, as Update takes 0 and below as death.
void NPCBase::Invoker_hungerReduce() {
    m_data->set_hunger(std::max(0, m_data->hunger() - hunger_reduce_prehour));
}
void NPCBase::Invoker_ThirstReduce() {
    m_data->set_thirst(std::max(0, m_data->thirst() - thirst_reduce_prehour));
}
void NPCBase::Invoker_healthReduce() {
    m_data->set_health(m_data->health() - health_reduce_prehour);
}

void NPCBase::CheckHealth() {
    if (m_data->health() <= health_check_line && m_bag) m_bag->SupplyDrug_Health();
}
// Food taken here also adds its thirst value, which can leave CheckThirst nothing to do.
void NPCBase::CheckHunger() {
    if (m_data->hunger() <= hunger_check_line && m_bag) m_bag->SupplyFood_Hunger();
}
void NPCBase::CheckThirst() {
    if (m_data->thirst() <= thirst_check_line && m_bag) m_bag->SupplyFood_Thirst();
}

void NPCBase::SaveNPCData() {
    if (!is_initDatFinish) {
        // A save in the scene's first frame keeps what the game file held.
        if (mSavedRecord) GameSaveDirector::save_NPCDic[ID] = mSavedRecord;
        return;
    }
    // Supply changes just the bag's own text, so the record catches up here.
    if (m_bag) m_data->set_bagdata(m_bag->npcBagData);
    // The entry shares the object with m_data instead of copying it: later changes show in both.
    GameSaveDirector::save_NPCDic[ID] = m_data;
}

// InitData also calls this for an NPC saved as dead, to hide it again. Just the children are
// switched off; this object stays active and registered, so the death reaches the save.
void NPCBase::NPCDie() {
    m_data->set_die(true);
    engine::Log::Info(" npc dead");
    auto* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    is_PlayerIn = false;
    m_player = nullptr;
    // Only the screen of this NPC closes: the player may be talking to another one.
    if (IsCurrentNPC()) UINPCDirector::mInstance->UnShowNPCUI();
}

void NPCBase::OnPlayerEnter(engine::GameObject* player) {
    if (m_data->die()) return;
    is_PlayerIn = true;
    m_player = player;
    if (auto* screen = UINPCDirector::mInstance) screen->ShowNPCUI(this);
}

void NPCBase::OnPlayerLeft() {
    is_PlayerIn = false;
    m_player = nullptr;
    if (IsCurrentNPC()) UINPCDirector::mInstance->UnShowNPCUI();
}

// Checks the screen for null, which lets callers use mInstance directly after a true result.
bool NPCBase::IsCurrentNPC() const {
    auto* screen = UINPCDirector::mInstance;
    return screen && screen->curNPC.get() == this;
}
