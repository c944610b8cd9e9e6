#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class CarBaseLogic;

// A car's save record: made when a car is spawned, rebuilt when it is restored, and brought up to
// date and handed to the special-object dictionary at every save.
class CarSaveDataControl : public engine::Behaviour {
public:
    std::string id;
    std::shared_ptr<ProtoData::SpecialData> m_specialData = std::make_shared<ProtoData::SpecialData>();
    engine::Ref<CarBaseLogic> m_car;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init_new(int _id, std::shared_ptr<ProtoData::SpecialData>& _data);
    void Init_Old(int _id, const std::string& _specialId, const std::string& _data);
    void SaveCarItemData();
    void GetSpecialID();

    // "drive,oil,durability".
    static std::string StateText(bool drive, int oil, int durable);

private:
    bool subscribed = false;
};
