#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class CharacterMotor;

// A keyboard control kept in the game's scenes; it only notes the motor it would drive.
class PCInputController : public engine::Behaviour {
public:
    engine::Ref<CharacterMotor> motor;

    void Start() override;
};
