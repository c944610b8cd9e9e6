#pragma once
#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"

// The logic of one drivable car.
// Filled in later: driving, fuel, repair, the state icon, crashes, sinking, breaking and the blast.
class CarBaseLogic : public engine::Behaviour {
public:
    // The car's own copy of its table row; durability and fuel change in play.
    ProtoData::TCar m_carData;
    bool IsCarBlast = false;

    // A zombie's blow on the car the player drives.
    void ZombieAttackCar(int zombieHurt);
    // Filled in later: sets the car on fire and blows it up 30 s later unless repaired.
    void CarBreak() {}
};
