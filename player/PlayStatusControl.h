#pragma once
#include <array>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "player/PlayerAttributeStatus.h"

class PlayerInfo;
class CharacterGlobleInfo;

// Grades the five vitals into low, mid and high every frame.
class PlayStatusControl : public engine::Behaviour {
public:
    using PlayerStatusDelteGate = engine::Event<>;

    engine::Ref<PlayerInfo> m_playInfo;
    engine::Ref<CharacterGlobleInfo> m_characterGlobleInfo;
    std::array<int, 2> HPThresholdArrays{10, 60};
    std::array<int, 2> HungerThresholdArrays{10, 60};
    std::array<int, 2> ThirstThresholdArrays{10, 60};
    std::array<int, 2> ImmunityThresholdArrays{10, 60};
    std::array<int, 2> ManualThresholdArrays{10, 60};
    PlayerStatusDelteGate HP_lowEvent;
    PlayerStatusDelteGate HP_midEvent;
    PlayerStatusDelteGate HP_highEvent;
    std::shared_ptr<engine::AudioClip> audioClip_hplow;

    void Start() override;
    void Update() override;

    void CalculatePlayerAttributeStatus();
    // Below the lower threshold low, above the upper high, between them mid; exactly the lower
    // threshold keeps the grade it had.
    static PlayerAttributeStatus Grade(float value, const std::array<int, 2>& thresholds,
                                       PlayerAttributeStatus previous);

    void InitAllEvent();
    void Init_HPEvent();
    void Init_HungerEvent() {}
    void Init_ThirstEvent() {}
    void Init_ImmunityEvent() {}
    void Init_ManualEvent() {}
    void PlayerStatusRelativeEventMethod();
    void AudioHP_low() {}
    void AudioHP_mid() {}
    void AudioHP_high() {}
};
