/*
 * Grades five values from PlayerInfo against their threshold pairs each frame and writes the
 * results to CharacterGlobleInfo. Start finds both components on the same object, and without
 * either one the grading is skipped. A separate path raises the hp event that matches the current
 * grade, with handlers subscribed by Init_HPEvent.
 */
#include "player/PlayStatusControl.h"

#include "player/CharacterGlobleInfo.h"
#include "player/PlayerInfo.h"

void PlayStatusControl::Start() {
    m_playInfo = GetComponent<PlayerInfo>();
    m_characterGlobleInfo = GetComponent<CharacterGlobleInfo>();
}

void PlayStatusControl::Update() {
    CalculatePlayerAttributeStatus();
}

PlayerAttributeStatus PlayStatusControl::Grade(float value, const std::array<int, 2>& thresholds,
                                               PlayerAttributeStatus previous) {
    const float lower = static_cast<float>(thresholds[0]);
    const float upper = static_cast<float>(thresholds[1]);
    // With thresholds 10 and 60, 9.9 is low, exactly 10 keeps the previous grade, 10.1 and 60 are
    // mid, and 60.5 is high.
    if (value < lower) return PlayerAttributeStatus::low;
    if (value > upper) return PlayerAttributeStatus::high;
    if (value > lower) return PlayerAttributeStatus::mid;
    return previous;
}

void PlayStatusControl::CalculatePlayerAttributeStatus() {
    PlayerInfo* p = m_playInfo;
    CharacterGlobleInfo* g = m_characterGlobleInfo;
    if (!p || !g) return;
    g->hp_status = Grade(p->hp, HPThresholdArrays, g->hp_status);
    g->hunger_status = Grade(p->hunger, HungerThresholdArrays, g->hunger_status);
    g->thirst_status = Grade(p->water, ThirstThresholdArrays, g->thirst_status);
    // PlayerInfo copies immunity into infected, so a large value is graded high like the other
    // vitals.
    g->immunity_status = Grade(p->infected, ImmunityThresholdArrays, g->immunity_status);
    g->manual_status = Grade(p->manual, ManualThresholdArrays, g->manual_status);
}

void PlayStatusControl::InitAllEvent() {
    Init_HPEvent();
    Init_HungerEvent();
    Init_ThirstEvent();
    Init_ImmunityEvent();
    Init_ManualEvent();
}

void PlayStatusControl::Init_HPEvent() {
    HP_lowEvent.Add(this, &PlayStatusControl::AudioHP_low);
    HP_midEvent.Add(this, &PlayStatusControl::AudioHP_mid);
    HP_highEvent.Add(this, &PlayStatusControl::AudioHP_high);
}

void PlayStatusControl::PlayerStatusRelativeEventMethod() {
    CharacterGlobleInfo* g = m_characterGlobleInfo;
    if (!g) return;
    // The event is raised on every call, not only when the grade has changed.
    switch (g->hp_status) {
        case PlayerAttributeStatus::high:
            HP_highEvent.Raise();
            break;
        case PlayerAttributeStatus::mid:
            HP_midEvent.Raise();
            break;
        case PlayerAttributeStatus::low:
            HP_lowEvent.Raise();
            break;
    }
}
