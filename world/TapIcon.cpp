/*
 * Serves the tap icons of world objects in three separate steps: whether the object is ahead of
 * the camera, whether a press hits the icon, and drawing it. Sizes are shares of the screen width
 * in both directions, so the icon stays square on every screen shape.
 */
#include "world/TapIcon.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "ui/UIGameDirector.h"
#include "world/UIRefreshDirector.h"

bool TapIcon::IsFacedOnMainScreen(const engine::Camera* camera, const engine::Vector3& position) {
    if (!camera) return false;
    if (!UIGameDirector::mInstance || UIGameDirector::mInstance->curUIModle != UIModle::main) return false;
    const engine::Vector3 eye = camera->transform()->position();
    const engine::Vector3 offset(position.x - eye.x, 0.0f, position.z - eye.z);
    // The offset keeps its length, so the limit acts as a distance along the view: with a level
    // camera, an object 3 units straight ahead gives 3 and passes, one 0.1 ahead fails.
    return engine::Math::Dot(camera->transform()->forward(), offset) > kFacing;
}

bool TapIcon::Pressed(const engine::Camera* camera, const engine::Vector3& anchor) {
    if (!camera) return false;
    // On a screen 1000 wide the box reaches 30 pixels to each side of the anchor and 60 above and
    // below it.
    const engine::Vector3 p = camera->WorldToScreenPoint(anchor);
    const float w = static_cast<float>(engine::Screen::width());
    for (const engine::Vector2& press : engine::EventSystem::PressesThisFrame())
        if (press.x > p.x - kHalfWidth * w && press.x < p.x + kHalfWidth * w &&
            press.y > p.y - kHalfHeight * w && press.y < p.y + kHalfHeight * w)
            return true;
    return false;
}

void TapIcon::Draw(const engine::Camera* camera, const engine::Vector3& anchor,
                   const std::shared_ptr<engine::Texture2D>& icon) {
    if (!camera || (UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh)) return;
    const engine::Vector3 p = camera->WorldToScreenPoint(anchor);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float size = 2.0f * kHalfWidth * w;
    // The GUI counts y from the top. With width 1000, height 600 and p.y 200, the icon is 60 high
    // and spans 340 to 400, its foot on the anchor.
    engine::Gui::DrawTexture({p.x - kHalfWidth * w, (h - p.y) - size, size, size}, icon);
}
