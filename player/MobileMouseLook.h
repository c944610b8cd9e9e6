#pragma once
#include <array>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterController.h"

// Looking around with up to two fingers on the right of the screen: the heading turns this
// object, the pitch turns the main camera.
class MobileMouseLook : public engine::Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 3.0f;
    float sensitivityY = 3.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -50.0f;
    float maximumY = 50.0f;
    engine::Ref<engine::Transform> cam;
    std::array<bool, 2> rotatingMark{false, false};
    // Per finger track: previous x, current x, previous y, current y; all zero while fresh.
    std::array<float, 4> axeList1{0.0f, 0.0f, 0.0f, 0.0f};
    std::array<float, 4> axeList2{0.0f, 0.0f, 0.0f, 0.0f};
    float rotX = 0.0f;
    float rotY = 0.0f;
    engine::Ref<engine::CharacterController> controller;

    void Start() override;
    void Update() override;

private:
    void Track(std::array<float, 4>& track, float x, float y);
};
