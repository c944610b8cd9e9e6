/*
 * Measures frame time on a steady clock; a negative mLast marks the first call.
 */
#include "engine/window/FrameClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

float FrameClock::Clamp(float seconds) {
    // NaN and infinity give 0 too; 0.25 is cut to 0.1.
    if (!std::isfinite(seconds) || seconds < 0.0f) return 0.0f;
    return std::min(seconds, kMaxFrame);
}

float FrameClock::Next() {
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    float dt = mLast < 0.0 ? 0.0f : static_cast<float>(now - mLast);
    mLast = now;
    return Clamp(dt);
}

}  // namespace engine
