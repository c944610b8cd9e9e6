#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "player/DebuffType.h"
#include "player/PlayerAttributeStatus.h"

class CarBaseLogic;

// Player state that many parts of the game read and write.
class CharacterGlobleInfo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cur_carObj;
    engine::Ref<CarBaseLogic> cur_carBase;
    float car_direction = 0.0f;
    bool isGasPress = false;
    bool isBackCar = false;
    bool isCarBrake = false;
    bool isDrive = false;
    PlayerAttributeStatus hp_status = PlayerAttributeStatus::low;
    PlayerAttributeStatus hunger_status = PlayerAttributeStatus::low;
    PlayerAttributeStatus thirst_status = PlayerAttributeStatus::low;
    PlayerAttributeStatus immunity_status = PlayerAttributeStatus::low;
    PlayerAttributeStatus manual_status = PlayerAttributeStatus::low;
    // The affliction owner hands over its own list when it starts, so both read one list.
    std::shared_ptr<std::vector<DebuffType>> cur_debuffList = std::make_shared<std::vector<DebuffType>>();
};
