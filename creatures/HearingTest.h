#pragma once
#include "engine/Math.h"
#include "engine/Transform.h"

// Whether a listener hears a target: a sound the target or its weapon view plays is loud enough for
// the ground distance between them.
class HearingTest {
public:
    static constexpr const char* kWeaponPath = "Head/Pivot/WeaponsCamera/Weapons";

    // The target when heard, else none; `audibility` is the last volume-over-distance computed.
    // `offset` is accepted for the callers' sake and not used.
    static engine::Transform* WithinHearingRange(const engine::Transform* listener,
                                                 const engine::Vector3& offset,
                                                 float linearAudibilityThreshold, engine::Transform* target,
                                                 float& audibility);
};
