#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The ambient sound loops of the play scene; each loop plays while its object is active.
class EnviromentSoundManager : public engine::Behaviour {
public:
    static inline EnviromentSoundManager* mInstance = nullptr;

    engine::Ref<engine::GameObject> sound_Day, sound_Night, sound_DeepNight;

    void Awake() override;
    void OnDisable() override;

    void Day();
    void Night();
    void DeepNight();

private:
    void Set(bool day, bool night, bool deepNight);
};
