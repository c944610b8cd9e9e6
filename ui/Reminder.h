#pragma once

#include "engine/Behaviour.h"

// Nags about low vitals; sits on the player object.
// Filled in later: when the reminders start and what they show.
class Reminder : public engine::Behaviour {
public:
    void CancelReminder();
    // Filled in later: the low-vitals message and the low-health picture it repeats.
    void VitalSignsMSG() {}
    void HPLowPicture() {}
};
