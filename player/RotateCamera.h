#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// A mouse-look control kept in the game's scenes; it notes what it would turn and turns nothing.
class RotateCamera : public engine::Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5.0f;
    float sensitivityY = 3.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    engine::Ref<engine::Transform> target;

    void Start() override;
};
