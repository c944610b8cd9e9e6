#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "player/attackType.h"

class SceneItemControl;

namespace engine {
class GameObject;
}

// The fire button's meaning, and the aim check that would classify what the player looks at.
// Nothing runs the aim check in play, so `at` stays `attack` and the fire button always reaches
// the held weapon.
class CameraRayCheckItemInfo : public engine::Behaviour {
public:
    static inline CameraRayCheckItemInfo* mInstance = nullptr;
    static constexpr float kRange = 6.0f;

    attackType at = attackType::attack;
    // The world item the aim found first since it last left world items.
    engine::Ref<SceneItemControl> pickUpItem;
    engine::RaycastHit hit;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPickUp() {}

    // One ray of kRange; drives the car-on button, the pick-up label and the context button.
    void CheckingRay(engine::Vector3 origin, engine::Vector3 direction);

private:
    void TriggerForDynicUIEvent(engine::GameObject& obj);
    // False when a worn-out car stops the check.
    bool CheckCar(engine::GameObject& obj);
    void LeaveItems();
    bool mSubscribed = false;
};
