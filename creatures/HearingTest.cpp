#include "creatures/HearingTest.h"

#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace {

// Volume over ground distance of a playing source; none when it is silent.
bool Loud(const engine::AudioSource* source, float groundDistance, float threshold, float& audibility) {
    if (!source || !source->isPlaying()) return false;
    audibility =
        groundDistance > 0.0f ? source->volume / groundDistance : std::numeric_limits<float>::infinity();
    return audibility > threshold;
}

// The holder's own source, then those of the held views below it: a held weapon plays its shots
// on its own view. Every creature listens to the same player each frame: they are looked up once a
// frame, and the first one playing counts.
const engine::AudioSource* WeaponSource(engine::Transform* target) {
    static engine::Ref<engine::Transform> lastTarget;
    static std::vector<engine::Ref<engine::AudioSource>> lastSources;
    static int lastFrame = -1;
    if (lastTarget.get() != target || lastFrame != engine::Time::frameCount) {
        lastTarget = target;
        lastFrame = engine::Time::frameCount;
        lastSources.clear();
        if (auto* weapons = target->Find(HearingTest::kWeaponPath))
            for (auto* source : weapons->gameObject()->GetComponentsInChildren<engine::AudioSource>())
                lastSources.emplace_back(source);
    }
    const engine::AudioSource* first = nullptr;
    for (const auto& source : lastSources) {
        if (!source) continue;
        if (source->isPlaying()) return source.get();
        if (!first) first = source.get();
    }
    return first;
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
    if (Loud(WeaponSource(target), ground, linearAudibilityThreshold, audibility)) return target;
    return nullptr;
}
