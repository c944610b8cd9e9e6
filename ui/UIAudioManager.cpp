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

void UIAudioManager::Audio_UIButton() {}

void UIAudioManager::DrinkWaterSound() {
    PlayAtPlayer(DrinkSoundPath);
}

void UIAudioManager::EatFoodSound() {
    PlayAtPlayer(EatSoundPath);
}

void UIAudioManager::PlayAtPlayer(const char* path) const {
    if (!m_player) return;
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) {
        engine::Log::Warning("UIAudioManager: no sound '{}'", path);
        return;
    }
    engine::AudioSource::PlayClipAtPoint(clip, m_player->transform()->position());
}
