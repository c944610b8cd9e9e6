#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// The car-boarding and look-at prototype: shows the drive button while a healthy car is ahead and
// marks the prototype items looked at.
class CameraRay : public engine::Behaviour {
public:
    static constexpr float kItemRange = 3.0f;
    static constexpr float kDriveHp = 40.0f;

    engine::Ref<engine::Transform> raycastStartSpot;  // the component's own transform when unset
    int range = 10;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> leaveButton;
    engine::Ref<engine::GameObject> weapons;
    engine::Ref<engine::GameObject> carWindow;

    void Start() override;
    void Update() override;
    void GetOn();
    void GetOff();
    void RunState() {}
    void WalkState() {}

private:
    engine::Transform* Spot() const;
};
