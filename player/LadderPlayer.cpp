/*
 * Takes over the player's movement while he is on a ladder. Entering a trigger tagged as a ladder
 * latches him: the motor is switched off, fall damage is suspended and each fixed step moves the
 * controller along the ladder. Leaving that trigger or pressing jump unlatches him and gives the
 * motor back.
 */
#include "player/LadderPlayer.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "player/CharacterMotor.h"
#include "player/Ladder.h"

void LadderPlayer::Start() {
    mCharacterMotorCS = GetComponent<CharacterMotor>();
    controller = GetComponent<engine::CharacterController>();
}

void LadderPlayer::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* ladder = other->gameObject();
    if (ladder->tag != "Ladder") return;
    LatchLadder(ladder, other);
    ladderName = ladder->name;
    if (mCharacterMotorCS) mCharacterMotorCS->CalFallDamage = false;
}

void LadderPlayer::OnTriggerExit(engine::Collider* other) {
    engine::GameObject* ladder = other->gameObject();
    // Ladder triggers can overlap: entering B before leaving A makes B the current name, so A's
    // exit is ignored and he stays latched.
    if (ladder->tag != "Ladder" || ladder->name != ladderName) return;
    UnlatchLadder();
    if (!mCharacterMotorCS) return;
    mCharacterMotorCS->CalFallDamage = true;
    // A fall after the ladder is timed from here.
    mCharacterMotorCS->lastFallTime = static_cast<float>(engine::Time::time);
}

void LadderPlayer::LatchLadder(engine::GameObject* latchedLadder, engine::Collider*) {
    currentLadder = latchedLadder->GetComponent<Ladder>();
    latchedToLadder = true;
    if (auto* voice = GetComponent<engine::AudioSource>()) voice->clip = nullptr;
    if (mCharacterMotorCS) mCharacterMotorCS->SetEnabled(false);
    climbDirection = currentLadder ? currentLadder->ClimbDirection() : engine::Vector3(0.0f);
    SendMessage("OnLadder");
}

void LadderPlayer::UnlatchLadder() {
    latchedToLadder = false;
    currentLadder = nullptr;
    if (mCharacterMotorCS) mCharacterMotorCS->SetEnabled(true);
    SendMessage("OffLadder");
}

void LadderPlayer::FixedUpdate() {
    if (!latchedToLadder) return;
    if (engine::Input::GetButton("Jump")) {
        // Fall damage stays off until the trigger is left.
        UnlatchLadder();
        return;
    }
    // Normalising keeps the speed independent of the ladder's length: with the default speed, a
    // ladder 6 units long takes 4 seconds.
    ladderMovement = engine::Math::Normalize(climbDirection) * climbSpeed;
    if (controller) controller->Move(ladderMovement * engine::Time::deltaTime);
}
