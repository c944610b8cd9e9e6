/*
 * Keeps one SpecialData record in step with a placed object. Init_New draws a fresh special id,
 * while Init_Old claims a saved one and restores place and state from it. Logic components write
 * their state text through SetState as it changes, and the save event then adds the current
 * transform and files the record. Destruction unsubscribes and gives the id back.
 */
#include "world/InstallSaveDataControl.h"

#include "bat/RecordVector.h"
#include "data/GameSaveDirector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "world/CampfireLogic.h"
#include "world/GeneratorLogic.h"

InstallSaveDataControl::InstallSaveDataControl() {
    // Creates both sub-messages at once, so the record has a position and rotation even before its
    // first save.
    m_specialData->mutable_pos();
    m_specialData->mutable_rot();
}

void InstallSaveDataControl::Start() {
    GameSaveDirector::SaveDataPost_install.Add(this, &InstallSaveDataControl::SaveInstallItemData);
    subscribed = true;
}

void InstallSaveDataControl::OnDestroy() {
    // An object destroyed before Start has run never subscribed, so there is nothing to remove.
    if (subscribed)
        GameSaveDirector::SaveDataPost_install.Remove(this, &InstallSaveDataControl::SaveInstallItemData);
    if (!m_specialData->specialid().empty()) GameSaveDirector::ReleaseSpecialID(m_specialData->specialid());
}

void InstallSaveDataControl::Init_New(const std::string& _id, engine::Vector3, engine::Vector3,
                                      const std::string& _name) {
    id = _id;
    name = _name;
    ui_active = true;
    // Needs id to be set already, because the special id is drawn for it.
    GetspecialID();
    // Campfires and generators begin with "0", the stopped state, until their logic calls
    // SetState. A locker's state text is left untouched here.
    if (name == "Campfire" || name == "Generator")
        m_specialData->set_data("0");
    else if (name != "Locker")
        m_specialData->set_data("");
}

void InstallSaveDataControl::Init_Old(int _id, const std::string& _specialID, const std::string& _data,
                                      const std::string& _name) {
    id = std::to_string(_id);
    ui_active = true;
    name = _name;
    m_specialData->set_specialid(_specialID);
    m_specialData->set_data(_data);
    GameSaveDirector::ClaimSpecialID(_specialID);
    auto it = GameSaveDirector::save_SpecialDic.find(_specialID);
    // The state text comes from the argument; the saved record supplies just position, rotation
    // and durability.
    if (it != GameSaveDirector::save_SpecialDic.end() && it->second) {
        *m_specialData->mutable_pos() = it->second->pos();
        *m_specialData->mutable_rot() = it->second->rot();
        m_specialData->set_dur(it->second->dur());
    }
    m_specialData->set_isbreak(false);
    transform()->SetPosition(RecordVector::Get(m_specialData->pos()));
    transform()->SetEulerAngles(RecordVector::Get(m_specialData->rot()));
    if (name == "Campfire")
        if (auto* logic = GetComponent<CampfireLogic>()) logic->ActiveFromSaveData(m_specialData->data());
    // Must follow the placing above: a generator restored with "1" runs at once and switches on
    // the spotlights around its current position. It also writes its state back into this record.
    if (name == "Generator")
        if (auto* logic = GetComponent<GeneratorLogic>()) logic->ActiveFromSaveData(m_specialData->data());
}

void InstallSaveDataControl::SetState(const engine::Component& logic, const char* state) {
    if (auto* save = logic.GetComponent<InstallSaveDataControl>()) save->m_specialData->set_data(state);
}

void InstallSaveDataControl::GetspecialID() {
    m_specialData->set_specialid(GameSaveDirector::DrawSpecialID(id));
}

void InstallSaveDataControl::SaveInstallItemData() {
    if (m_specialData->specialid().empty()) {
        engine::Log::Warning("InstallSaveDataControl: {} has no special id and is not saved",
                             gameObject()->name);
        return;
    }
    RecordVector::Set(m_specialData->mutable_pos(), transform()->position());
    RecordVector::Set(m_specialData->mutable_rot(), transform()->eulerAngles());
    // Overwrites whatever durability Init_Old read, so each saved record carries 999.
    m_specialData->set_dur(kSavedDurability);
    m_specialData->set_isbreak(false);
    GameSaveDirector::AddSpecialRecord(m_specialData);
}
