#include "creatures/HearingTest.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace {

// Volume over ground distance of a playing source; none when it is silent.
bool Loud(const engine::AudioSource* source, float groundDistance, float threshold, float& audibility) {
    if (!source || !source->isPlaying()) return false;
    audibility =
        groundDistance > 0.0f ? source->volume / groundDistance : std::numeric_limits<float>::infinity();
    return audibility > threshold;
}

}  // namespace

engine::Transform* HearingTest::WithinHearingRange(const engine::Transform* listener, const engine::Vector3&,
                                                   float linearAudibilityThreshold, engine::Transform* target,
                                                   float& audibility) {
    audibility = 0.0f;
    if (!target || !listener) return nullptr;
    const engine::Vector3 a = listener->position(), b = target->position();
    const float ground = glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
    auto* own = target->gameObject()->GetComponent<engine::AudioSource>();
    if (Loud(own, ground, linearAudibilityThreshold, audibility)) return target;
    auto* weapons = target->Find(kWeaponPath);
    auto* weapon = weapons ? weapons->gameObject()->GetComponentInChildren<engine::AudioSource>() : nullptr;
    if (Loud(weapon, ground, linearAudibilityThreshold, audibility)) return target;
    return nullptr;
}
