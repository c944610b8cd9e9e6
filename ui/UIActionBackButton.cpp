/*
 * Sets isBackCar on the tagged player while the button is held. The player is looked up at each
 * change, so no reference can go stale; without one nothing happens.
 */
#include "ui/UIActionBackButton.h"

#include "engine/GameObject.h"
#include "player/CharacterGlobleInfo.h"

namespace {

void Set(bool pressed) {
    auto* player = engine::GameObject::FindWithTag("Player");
    if (auto* info = player ? player->GetComponent<CharacterGlobleInfo>() : nullptr)
        info->isBackCar = pressed;
}

}  // namespace

void UIActionBackButton::OnPointerDown(const engine::PointerEventData&) {
    Set(true);
}

void UIActionBackButton::OnPointerUp(const engine::PointerEventData&) {
    Set(false);
}

// Hiding the button counts as letting go.
void UIActionBackButton::OnDisable() {
    Set(false);
}
