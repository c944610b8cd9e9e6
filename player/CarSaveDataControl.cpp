/*
 * Ties a car to one save record, kept under a special id. Init_new draws an id for a spawned car
 * and Init_Old claims the saved one; both then start the car's logic. Start subscribes
 * SaveCarItemData to the save event, which refreshes the record and puts the shared pointer into
 * save_SpecialDic. Destroying the component unsubscribes it and releases the id.
 */
#include "player/CarSaveDataControl.h"

#include <fmt/format.h>

#include "bat/RecordVector.h"
#include "data/GameSaveDirector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/CarBaseLogic.h"

// Has to run before Init_new or Init_Old, which skip starting the car's logic while m_car is
// empty.
void CarSaveDataControl::Awake() {
    m_car = GetComponent<CarBaseLogic>();
    m_specialData->mutable_pos();
    m_specialData->mutable_rot();
}

void CarSaveDataControl::Start() {
    GameSaveDirector::SaveDataPost_Car.Add(this, &CarSaveDataControl::SaveCarItemData);
    subscribed = true;
}

void CarSaveDataControl::OnDestroy() {
    // A component destroyed before its Start never subscribed and has nothing to remove.
    if (subscribed) GameSaveDirector::SaveDataPost_Car.Remove(this, &CarSaveDataControl::SaveCarItemData);
    if (!m_specialData->specialid().empty()) GameSaveDirector::ReleaseSpecialID(m_specialData->specialid());
}

std::string CarSaveDataControl::StateText(bool drive, int oil, int durable) {
    // A driven car with 40 oil and 75 durability becomes "1,40,75".
    return fmt::format("{},{},{}", drive ? 1 : 0, oil, durable);
}

void CarSaveDataControl::GetSpecialID() {
    // An empty result means no id was free. The empty id also marks the car as unregistered, so
    // the next save tries to draw again.
    m_specialData->set_specialid(GameSaveDirector::DrawSpecialID(id));
    if (m_specialData->specialid().empty())
        engine::Log::Error("CarSaveDataControl: no special id is free for car {}; it is not saved", id);
}

void CarSaveDataControl::Init_new(int _id, std::shared_ptr<ProtoData::SpecialData>& _data) {
    id = std::to_string(_id);
    GetSpecialID();
    RecordVector::Set(m_specialData->mutable_pos(), transform()->position());
    RecordVector::Set(m_specialData->mutable_rot(), transform()->eulerAngles());
    // The caller gets the same object, not a copy, so it sees what later saves write.
    _data = m_specialData;
    if (m_car) m_car->ActiveFromNewData(id);
}

void CarSaveDataControl::Init_Old(int _id, const std::string& _specialId, const std::string& _data) {
    id = std::to_string(_id);
    m_specialData->set_specialid(_specialId);
    m_specialData->set_data(_data);
    // The director holds every id of the file it loaded; this keeps it held for as long as the car.
    GameSaveDirector::ClaimSpecialID(_specialId);
    auto it = GameSaveDirector::save_SpecialDic.find(_specialId);
    if (it == GameSaveDirector::save_SpecialDic.end() || !it->second) {
        // The car keeps its claimed id and its current place, and only the table decides its fuel
        // and durability.
        engine::Log::Warning("CarSaveDataControl: no saved record {}; car {} starts as the table has it",
                             _specialId, id);
        RecordVector::Set(m_specialData->mutable_pos(), transform()->position());
        RecordVector::Set(m_specialData->mutable_rot(), transform()->eulerAngles());
        if (m_car) m_car->ActiveFromNewData(id);
        return;
    }
    // The vectors are shared with the saved record.
    *m_specialData->mutable_pos() = it->second->pos();
    *m_specialData->mutable_rot() = it->second->rot();
    // The state text comes from the _data argument; durability and the broken flag come from the
    // old record.
    m_specialData->set_dur(it->second->dur());
    m_specialData->set_isbreak(it->second->isbreak());
    // The transform is moved first, so the car's logic starts at the saved place.
    transform()->SetPosition(RecordVector::Get(m_specialData->pos()));
    transform()->SetEulerAngles(RecordVector::Get(m_specialData->rot()));
    if (m_car) m_car->ActiveFromSaveData(*m_specialData, id);
}

void CarSaveDataControl::SaveCarItemData() {
    if (m_specialData->specialid().empty()) {
        // A car placed in the scene rather than spawned.
        if (m_car) id = m_car->id;
        GetSpecialID();
        if (m_specialData->specialid().empty()) return;
    }
    RecordVector::Set(m_specialData->mutable_pos(), transform()->position());
    RecordVector::Set(m_specialData->mutable_rot(), transform()->eulerAngles());
    const int oil = m_car ? m_car->m_carData->oilmass() : 0;
    // Without the car's logic the last known durability is kept, while the fuel is written as 0.
    const int durable = m_car ? m_car->m_carData->durable() : m_specialData->dur();
    m_specialData->set_dur(durable);
    m_specialData->set_isbreak(durable <= 0);
    m_specialData->set_data(StateText(m_car && m_car->IsDrive, oil, durable));
    // emplace never replaces an entry. On a later save the entry may already hold this same
    // pointer, whose contents were just updated in place, so only a different record under the id
    // causes the warning.
    auto [it, added] = GameSaveDirector::save_SpecialDic.emplace(m_specialData->specialid(), m_specialData);
    if (!added && it->second != m_specialData)
        engine::Log::Warning("CarSaveDataControl: the special id {} is saved twice; the first record is kept",
                             m_specialData->specialid());
}
