/*
 * Plays interface sounds in one of two ways, chosen by is_start_scene. The start scene plays
 * clicks through the audio source on this object; other scenes play them at the position of the
 * player found in Start. Eating and drinking load their clips by path and need that player.
 */
#include "ui/UIAudioManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

void UIAudioManager::Awake() {
    mInstance = this;
}

void UIAudioManager::Start() {
    if (is_start_scene)
        m_audioSource = GetComponent<engine::AudioSource>();
    else
        m_player = engine::GameObject::FindWithTag("Player");
}

void UIAudioManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIAudioManager::Audio_UIButton() {
    if (is_start_scene) {
        if (m_audioSource && audioClip_UIBtn) m_audioSource->PlayOneShot(audioClip_UIBtn);
        return;
    }
    PlayAtPlayer(audioClip_UIBtn);
}

void UIAudioManager::DrinkWaterSound() {
    PlayAtPlayer(DrinkSoundPath);
}

void UIAudioManager::EatFoodSound() {
    PlayAtPlayer(EatSoundPath);
}

void UIAudioManager::PlayAtPlayer(const std::shared_ptr<engine::AudioClip>& clip) const {
    // A missing clip or player means silence, with no log line.
    if (clip && m_player) engine::AudioSource::PlayClipAtPoint(clip, m_player->transform()->position());
}

void UIAudioManager::PlayAtPlayer(const char* path) const {
    // Checked before loading, so in a scene without a player nothing is loaded or logged.
    if (!m_player) return;
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) {
        engine::Log::Warning("UIAudioManager: no sound '{}'", path);
        return;
    }
    PlayAtPlayer(clip);
}
