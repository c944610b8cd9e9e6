/*
 * Turns a press near a letter into a pick-up. Start leaves the component disabled, and
 * Lettertrigger enables it while the player is in range. Update then decides whether the icon
 * counts as visible and tests presses against it, and OnGUI draws from the same istrigger flag and
 * anchor.
 */
#include "world/LetterIconShow.h"

#include <cmath>

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "world/LetterLogic.h"
#include "world/LetterManager.h"
#include "world/TapIcon.h"
#include "world/UIRefreshDirector.h"

void LetterIconShow::Start() {
    pickUpIcon = engine::Resources::Load<engine::Texture2D>(kIconPath);
    SetEnabled(false);
    cam = engine::Camera::main();
}

engine::Vector3 LetterIconShow::Anchor() const {
    return cam->WorldToScreenPoint(transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
}

void LetterIconShow::Update() {
    if (!cam) cam = engine::Camera::main();
    istrigger = TapIcon::IsFacedOnMainScreen(cam.get(), transform()->position());
    if (!istrigger) return;
    const engine::Vector3 a = Anchor();
    const float w = static_cast<float>(engine::Screen::width());
    for (const engine::Vector2& press : engine::EventSystem::PressesThisFrame()) {
        // Both half sizes are shares of the width: on a screen 1000 pixels wide the box reaches 30
        // pixels sideways and 40 up and down, taller than the 40-pixel icon.
        if (std::abs(press.x - a.x) <= kTapHalfWidth * w && std::abs(press.y - a.y) <= kTapHalfHeight * w) {
            PickUp();
            return;
        }
    }
}

void LetterIconShow::PickUp() {
    // LetterLogic instantiates the letter as a child of its spot, so the parent holds the index.
    engine::Transform* spot = transform()->parent();
    auto* logic = spot ? spot->gameObject()->GetComponent<LetterLogic>() : nullptr;
    if (!logic || !LetterManager::mInstance) return;
    istrigger = false;
    LetterManager::mInstance->Letter_Pickup(logic->index);
    // Hides the whole spot, and this letter with it.
    spot->gameObject()->SetActive(false);
}

void LetterIconShow::OnGUI() {
    if (!istrigger || !cam || (UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh))
        return;
    // On a 1000 by 600 screen with the anchor at (500, 200), the icon's top left is (470, 380) and
    // its size 60 by 40.
    const engine::Vector3 a = Anchor();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The GUI pass counts from the top left.
    engine::Gui::DrawTexture(
        {a.x - kTapHalfWidth * w, (h - a.y) - kHeight * w * 0.5f, kWidth * w, kHeight * w}, pickUpIcon);
}
