/*
 * Tests each frame whether the item faces the camera, turns a tap into a pick-up and draws the
 * icon; OnGUI reuses the answer that Update left in istrigger.
 */
#include "world/SceneItemIconShow.h"

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Gui.h"
#include "world/SceneItemControl.h"
#include "world/TapIcon.h"
#include "world/UIRefreshDirector.h"

void SceneItemIconShow::Start() {
    if (!mSceneItemControl) mSceneItemControl = GetComponent<SceneItemControl>();
    pickUpIcon = engine::Resources::Load<engine::Texture2D>(kPickUpIconPath);
    camera = engine::Camera::main();
}

engine::Vector3 SceneItemIconShow::ScreenPoint() const {
    return camera->WorldToScreenPoint(transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
}

void SceneItemIconShow::Update() {
    // An empty reference is looked up again, as there may be no main camera yet at Start.
    if (!camera) camera = engine::Camera::main();
    istrigger = TapIcon::IsFacedOnMainScreen(camera.get(), transform()->position());
    if (!istrigger) return;
    if (mSceneItemControl &&
        TapIcon::Pressed(camera.get(), transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f)))
        mSceneItemControl->PickedUp();
}

void SceneItemIconShow::OnGUI() {
    if (!istrigger || !camera || (UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh))
        return;
    const engine::Vector3 p = ScreenPoint();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float size = 2.0f * kHalfWidth * w;
    // Screen y grows upwards and GUI y downwards, hence h - p.y. On a screen 1000 pixels wide the
    // icon is 60 square, its bottom edge on the point.
    engine::Gui::DrawTexture({p.x - kHalfWidth * w, (h - p.y) - kHalfHeight * w, size, size}, pickUpIcon);
}
