/*
 * Finds the events a forward move of the play head passes by laying the laps of a looping clip end
 * to end on one time line.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::vector<const AnimationEvent*> AnimationClip::EventsCrossed(float from, float to, bool includeFrom,
                                                                WrapMode wrap) const {
    std::vector<std::pair<float, const AnimationEvent*>> hits;
    if (to < from || events.empty()) return {};
    bool loops = wrap == WrapMode::Loop && length > 0.0f;
    float end = loops ? to : std::min(to, length);
    // With length 2, a move from 1.5 to 4.5 gives 2 further laps, so an event at 0.5 is tried at
    // 0.5, 2.5 and 4.5, and the last two count.
    int laps = loops ? static_cast<int>(std::floor(to / length)) : 0;
    for (const auto& e : events) {
        for (int k = 0; k <= laps; ++k) {
            float at = e.time + static_cast<float>(k) * (loops ? length : 0.0f);
            bool after = at > from || (includeFrom && at == from);
            if (after && at <= end) hits.emplace_back(at, &e);
        }
    }
    // Stable, so events at the same time keep their authored order.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<const AnimationEvent*> out;
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

}  // namespace engine
