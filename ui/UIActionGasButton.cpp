/*
 * Passes the held state of the button to isGasPress on the tagged player. Press sets it, release
 * and hiding clear it, and without a player nothing changes.
 */
#include "ui/UIActionGasButton.h"

#include "engine/GameObject.h"
#include "player/CharacterGlobleInfo.h"

namespace {

void Set(bool pressed) {
    auto* player = engine::GameObject::FindWithTag("Player");
    if (auto* info = player ? player->GetComponent<CharacterGlobleInfo>() : nullptr)
        info->isGasPress = pressed;
}

}  // namespace

void UIActionGasButton::OnPointerDown(const engine::PointerEventData&) {
    Set(true);
}

void UIActionGasButton::OnPointerUp(const engine::PointerEventData&) {
    Set(false);
}

void UIActionGasButton::OnDisable() {
    Set(false);
}
