#pragma once

namespace engine {

// Settings of the touch-input controls as a whole.
struct TouchInput {
    // Lets touches on the on-screen controls reach the interface under them too; the window reads
    // it, headless it changes nothing.
    static inline bool uiCompatibility = false;
};

}  // namespace engine
