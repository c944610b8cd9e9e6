/*
 * Turns presses into the isCarBrake flag of the object tagged as the player, looked up afresh each
 * time. Pressing also plays the stop sound; releasing or hiding the button only clears the flag.
 */
#include "ui/UIActionBrakeButton.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "player/CharacterGlobleInfo.h"

namespace {

void Set(bool pressed) {
    auto* player = engine::GameObject::FindWithTag("Player");
    // A missing player or component makes the press a no-op for the flag.
    if (auto* info = player ? player->GetComponent<CharacterGlobleInfo>() : nullptr)
        info->isCarBrake = pressed;
}

}  // namespace

void UIActionBrakeButton::OnPointerDown(const engine::PointerEventData&) {
    Set(true);
    // The sound needs only a main camera, so it plays even if no player was found.
    if (auto* camera = engine::Camera::main())
        engine::AudioSource::PlayClipAtPoint(engine::Resources::Load<engine::AudioClip>(kStopSoundPath),
                                             camera->transform()->position());
}

void UIActionBrakeButton::OnPointerUp(const engine::PointerEventData&) {
    Set(false);
}

void UIActionBrakeButton::OnDisable() {
    Set(false);
}
