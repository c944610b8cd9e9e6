#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"

// The logic of one drivable car, with its own copy of its table row (fuel and durability change
// in play).
// Filled in later: driving, fuel use, damage and repair, the wreck, the state icons and getting
// back in after a restore.
class CarBaseLogic : public engine::Behaviour {
public:
    std::string id;
    std::shared_ptr<ProtoData::TCar> m_carData = std::make_shared<ProtoData::TCar>();
    bool IsDrive = false;
    bool IsCarBlast = false;

    // A new car: the table row of `_id` as it stands.
    void ActiveFromNewData(const std::string& _id);
    // A restored car: the row of `_id` with the saved fuel (the second field of the state text)
    // and the saved durability.
    void ActiveFromSaveData(const ProtoData::SpecialData& data, const std::string& _id);
    // A zombie's blow on the car the player drives.
    void ZombieAttackCar(int zombieHurt);
    // Filled in later: sets the car on fire and blows it up 30 s later unless repaired.
    void CarBreak() {}
};
