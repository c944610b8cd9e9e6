#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class CharacterGlobleInfo;

// Nags about low vitals; sits on the player object.
class Reminder : public engine::Behaviour {
public:
    engine::Ref<CharacterGlobleInfo> characterGlobleInfo;

    void Start() override;

    void CancelReminder();
    // Every 20 s: a tip line (or, for health, a breath) for each low vital.
    void VitalSignsMSG();
    // Every 3 s: the low-health overlay follows health.
    void HPLowPicture();
};
