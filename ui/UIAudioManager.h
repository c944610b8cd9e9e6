/*
 * Declares the sound player that other code reaches through a static pointer. Which of its two
 * sources Start fills depends on the scene flag, and the two private overloads share the playing
 * at the player.
 */
#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// Interface sounds: button clicks, and eating and drinking at the player.
class UIAudioManager : public engine::Behaviour {
public:
    static constexpr const char* DrinkSoundPath = "Sounds/action/Drink";
    static constexpr const char* EatSoundPath = "Sounds/action/Eat";

    // Null before Awake and after the current instance is destroyed.
    static inline UIAudioManager* mInstance = nullptr;

    std::shared_ptr<engine::AudioClip> audioClip_UIBtn;
    // Looked up once in Start, and only outside the start scene.
    engine::Ref<engine::GameObject> m_player;
    // Has to be set before Start, which uses it to choose the source it looks up.
    bool is_start_scene = false;
    engine::Ref<engine::AudioSource> m_audioSource;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Audio_UIButton();
    void DrinkWaterSound();
    void EatFoodSound();

private:
    void PlayAtPlayer(const std::shared_ptr<engine::AudioClip>& clip) const;
    void PlayAtPlayer(const char* path) const;
};
