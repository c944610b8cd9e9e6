#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

// The save record of one placed installation: its special id, and at every save its place and
// state text, handed to the special-object dictionary.
class InstallSaveDataControl : public engine::Behaviour {
public:
    InstallSaveDataControl();

    bool isInstall = false;
    std::shared_ptr<ProtoData::SpecialData> m_specialData = std::make_shared<ProtoData::SpecialData>();
    std::string id;
    std::string name;
    bool ui_active = false;

    static constexpr int kSavedDurability = 999;

    void Start() override;
    void OnDestroy() override;

    // A freshly placed object of item `_id` (the kind name `_name`); position and rotation are not used.
    void Init_New(const std::string& _id, engine::Vector3 position, engine::Vector3 rot,
                  const std::string& _name);
    // A restored object: the record saved under `_specialID`, with its state text `_data`.
    void Init_Old(int _id, const std::string& _specialID, const std::string& _data, const std::string& _name);
    void GetspecialID();
    void SaveInstallItemData();
    // Sets the state text of the installation that `logic` belongs to, when it has a record.
    static void SetState(const engine::Component& logic, const char* state);

private:
    bool subscribed = false;
};
