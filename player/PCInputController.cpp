/*
 * Looks up the motor on its own object once at start.
 */
#include "player/PCInputController.h"

#include "engine/GameObject.h"
#include "player/CharacterMotor.h"

void PCInputController::Start() {
    motor = GetComponent<CharacterMotor>();
}
