#pragma once

#include "engine/Behaviour.h"

// The interface sounds.
// Filled in later: the button clip, its source in the start scene, the drink and eat sounds.
class UIAudioManager : public engine::Behaviour {
public:
    static inline UIAudioManager* mInstance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Filled in later: plays the button sound.
    void Audio_UIButton();
};
