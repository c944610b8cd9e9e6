#pragma once
#include <memory>

#include "engine/Math.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

// The rule every tap icon of a world object follows: it shows only on the HUD's main screen and
// while the object lies ahead of the camera.
class TapIcon {
public:
    TapIcon() = delete;

    static constexpr float kFacing = 0.2f;
    // Shares of the screen width: half the icon's width, and half the tap box's height.
    static constexpr float kHalfWidth = 0.03f;
    static constexpr float kHalfHeight = 0.06f;

    // The camera's forward direction against the level offset to `position`, not normalised.
    static bool IsFacedOnMainScreen(const engine::Camera* camera, const engine::Vector3& position);
    // Whether a press of this frame lands on the icon anchored at the world point `anchor`.
    static bool Pressed(const engine::Camera* camera, const engine::Vector3& anchor);
    // Draws the icon standing on its anchor, unless a world refresh runs.
    static void Draw(const engine::Camera* camera, const engine::Vector3& anchor,
                     const std::shared_ptr<engine::Texture2D>& icon);
};
