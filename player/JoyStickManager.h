#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "player/MoveActionType.h"

class CharacterMotor;
class CharacterGlobleInfo;

// The bridge from the touch joystick and touch pad to the player's motor and the car.
class JoyStickManager : public engine::Behaviour {
public:
    static inline JoyStickManager* mInstance = nullptr;

    // The joystick's last value; zero while it is released or hidden.
    static inline engine::Vector2 input{0.0f, 0.0f};
    // The touch pad's last value; zero while it is released.
    static inline engine::Vector2 touchPad{0.0f, 0.0f};

    MoveActionType cur_moveActionType = MoveActionType::normal;
    engine::Ref<engine::GameObject> m_player;
    engine::Ref<CharacterMotor> m_characterMoter;
    engine::Ref<CharacterGlobleInfo> m_characterGlobleInfo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnJoystickMoveStart() {}
    void OnJoystickMove(engine::Vector2 move);
    void OnJoystickMoveEnd();
    // Drops a held direction and centres the steering: hidden controls never report their release.
    static void Callback_JoystickUnshow();
    void OnTouchPadMove(engine::Vector2 move);
    void OnTouchPadMoveEnd();
};
