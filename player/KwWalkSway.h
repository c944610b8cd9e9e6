/*
 * Keeps the settings of the bob beside the phase and amplitude that carry over between fixed
 * steps.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class CharacterMotor;

// The figure-of-eight bob of the first-person view while the player walks.
class KwWalkSway : public engine::Behaviour {
public:
    float walkBobbingSpeed = 0.075f;
    float runBobbingSpeed = 0.35f;
    float idleBobbingSpeed = 0.1f;
    float bobbingAmount = 0.15f;
    float smooth = 2.0f;
    engine::Vector3 midpoint{0.0f};
    float timer = 0.0f;
    // How far the phase advances per fixed step, derived from walkBobbingSpeed.
    float bobbingSpeed = 0.0f;
    // The amplitude in use: zero until a walking step copies bobbingAmount.
    float BobbingAmount = 0.0f;
    engine::Ref<CharacterMotor> mCharacterMotor;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};
