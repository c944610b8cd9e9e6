#pragma once

namespace engine {

// Engine time, advanced only by Engine::Tick (never read from the wall clock).
struct Time {
    static inline float deltaTime = 0.0f;  // scaled; the fixed step inside FixedUpdate
    static inline float unscaledDeltaTime = 0.0f;
    static inline double time = 0.0;  // scaled seconds since start
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    // The most scaled time one frame hands to fixed steps; a longer frame drops the rest.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

}  // namespace engine
