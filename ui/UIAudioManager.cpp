#include "ui/UIAudioManager.h"

#include "engine/Resources.h"
#include "engine/Transform.h"

void UIAudioManager::Awake() {
    mInstance = this;
}

void UIAudioManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UIAudioManager::Start() {
    if (is_start_scene)
        m_audioSource = GetComponent<engine::AudioSource>();
    else
        m_player = engine::GameObject::Find("/FPS Character");
}

void UIAudioManager::PlayAtPlayer(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && m_player) engine::AudioSource::PlayClipAtPoint(clip, m_player->transform()->position());
}

void UIAudioManager::Audio_UIButton() {
    if (is_start_scene) {
        if (m_audioSource && audioClip_UIBtn) m_audioSource->PlayOneShot(audioClip_UIBtn);
        return;
    }
    PlayAtPlayer(audioClip_UIBtn);
}

void UIAudioManager::DrinkWaterSound() {
    PlayAtPlayer(engine::Resources::Load<engine::AudioClip>("Sounds/action/Drink"));
}

void UIAudioManager::EatFoodSound() {
    PlayAtPlayer(engine::Resources::Load<engine::AudioClip>("Sounds/action/Eat"));
}
