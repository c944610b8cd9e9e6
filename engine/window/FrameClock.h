#pragma once

namespace engine {

// The real time between two frames of the window, cut to a most a game can catch up on: after a
// stall (a dragged window, a debugger) the engine sees one long frame, not hundreds of fixed steps.
class FrameClock {
public:
    static constexpr float kMaxFrame = 0.1f;

    static float Clamp(float seconds);
    // Seconds since the previous call (the first call gives 0), clamped.
    float Next();

private:
    double mLast = -1.0;
};

}  // namespace engine
