/*
 * Turns joystick moves into a walking direction for the motor or a steering value for the car, as
 * the current move mode decides. Start finds the player by tag and caches both targets; until then
 * a move only updates the shared input value. Letting go and hiding the controls end in the same
 * static reset, which reaches the targets through the live instance.
 */
#include "player/JoyStickManager.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"

void JoyStickManager::Awake() {
    mInstance = this;
}

void JoyStickManager::Start() {
    m_player = engine::GameObject::FindWithTag("Player");
    if (!m_player) return;
    m_characterMoter = m_player->GetComponent<CharacterMotor>();
    m_characterGlobleInfo = m_player->GetComponent<CharacterGlobleInfo>();
}

void JoyStickManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void JoyStickManager::OnJoystickMove(engine::Vector2 move) {
    input = move;
    switch (cur_moveActionType) {
        case MoveActionType::normal:
            // Only the direction counts: a slight push walks as fast as a full one.
            if (m_characterMoter && m_player) {
                // The stick's x becomes sideways and its y forward on the ground: (0, 0.5) gives
                // (0, 0, 1), which the player's rotation then turns into world space.
                engine::Vector3 direction = engine::Math::Normalize(engine::Vector3(move.x, 0.0f, move.y));
                m_characterMoter->inputMoveDirection =
                    engine::Math::Rotate(m_player->transform()->rotation(), direction);
            }
            break;
        case MoveActionType::car:
            if (m_characterGlobleInfo) m_characterGlobleInfo->car_direction = move.x;
            break;
        case MoveActionType::none:
            break;
    }
}

void JoyStickManager::OnJoystickMoveEnd() {
    Callback_JoystickUnshow();
}

void JoyStickManager::Callback_JoystickUnshow() {
    // Cleared before the instance check, so the shared value resets even when no manager is alive.
    input = {0.0f, 0.0f};
    if (!mInstance) return;
    if (mInstance->m_characterGlobleInfo) mInstance->m_characterGlobleInfo->car_direction = 0.0f;
    if (mInstance->m_characterMoter) mInstance->m_characterMoter->inputMoveDirection = engine::Vector3(0.0f);
}

void JoyStickManager::OnTouchPadMove(engine::Vector2 move) {
    touchPad = move;
    engine::Log::Info("touch move");
    engine::Log::Info("({:.1f}, {:.1f})", move.x, move.y);
}

void JoyStickManager::OnTouchPadMoveEnd() {
    touchPad = {0.0f, 0.0f};
}
