#pragma once

namespace engine {

// What the graphics device can do. Headless it claims everything; tests may switch it off.
struct SystemInfo {
    static inline bool supportsImageEffects = true;
};

}  // namespace engine
