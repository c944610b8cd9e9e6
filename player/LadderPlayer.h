#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

class CharacterMotor;
class Ladder;

// Carries the player up a ladder whose trigger he entered, with the motor switched off.
class LadderPlayer : public engine::Behaviour {
public:
    engine::Ref<CharacterMotor> mCharacterMotorCS;
    engine::Ref<engine::CharacterController> controller;
    float climbSpeed = 1.5f;
    engine::Vector3 climbDirection{0.0f};
    engine::Vector3 ladderMovement{0.0f};
    engine::Ref<Ladder> currentLadder;
    bool latchedToLadder = false;
    // The ladder whose trigger was entered last; only its exit lets go.
    std::string ladderName;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void LatchLadder(engine::GameObject* latchedLadder, engine::Collider* collisionWaypoint);
    void UnlatchLadder();
};
