#pragma once
#include "engine/Math.h"

namespace engine {
class Camera;
}

// The rule every tap icon of a world object follows: it shows only on the HUD's main screen and
// while the object lies ahead of the camera.
class TapIcon {
public:
    TapIcon() = delete;

    static constexpr float kFacing = 0.2f;

    // The camera's forward direction against the level offset to `position`, not normalised.
    static bool IsFacedOnMainScreen(const engine::Camera* camera, const engine::Vector3& position);
};
