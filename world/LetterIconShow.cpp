#include "world/LetterIconShow.h"

#include <cmath>

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "ui/UIGameDirector.h"
#include "world/LetterLogic.h"
#include "world/LetterManager.h"
#include "world/UIRefreshDirector.h"

void LetterIconShow::Start() {
    pickUpIcon = engine::Resources::Load<engine::Texture2D>(kIconPath);
    SetEnabled(false);
    cam = engine::Camera::main();
}

engine::Vector3 LetterIconShow::Anchor() const {
    return cam->WorldToScreenPoint(transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
}

bool LetterIconShow::IsFacedOnMainScreen() const {
    if (!cam) return false;
    if (!UIGameDirector::mInstance || UIGameDirector::mInstance->curUIModle != UIModle::main) return false;
    const engine::Vector3 letter = transform()->position();
    const engine::Vector3 eye = cam->transform()->position();
    const engine::Vector3 offset(letter.x - eye.x, 0.0f, letter.z - eye.z);
    return engine::Math::Dot(cam->transform()->forward(), offset) > kFacing;
}

void LetterIconShow::Update() {
    if (!cam) cam = engine::Camera::main();
    istrigger = IsFacedOnMainScreen();
    if (!istrigger) return;
    const engine::Vector3 a = Anchor();
    const float w = static_cast<float>(engine::Screen::width());
    for (const engine::Vector2& press : engine::EventSystem::PressesThisFrame()) {
        if (std::abs(press.x - a.x) <= kTapHalfWidth * w && std::abs(press.y - a.y) <= kTapHalfHeight * w) {
            PickUp();
            return;
        }
    }
}

void LetterIconShow::PickUp() {
    engine::Transform* spot = transform()->parent();
    auto* logic = spot ? spot->gameObject()->GetComponent<LetterLogic>() : nullptr;
    if (!logic || !LetterManager::mInstance) return;
    istrigger = false;
    LetterManager::mInstance->Letter_Pickup(logic->index);
    spot->gameObject()->SetActive(false);
}

void LetterIconShow::OnGUI() {
    if (!istrigger || !cam || (UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh))
        return;
    const engine::Vector3 a = Anchor();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The GUI pass counts from the top left.
    engine::Gui::DrawTexture(
        {a.x - kTapHalfWidth * w, (h - a.y) - kHeight * w * 0.5f, kWidth * w, kHeight * w}, pickUpIcon);
}
