#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Text with the markup the game writes: <color=#rrggbb[aa]> or <color=name>, <size=N>, <b>, <i>,
// each closed by its end tag. Unknown or broken tags stay as text.
struct RichText {
    struct Run {
        std::string text;
        Color color{1.0f};
        float size = 14.0f;
        bool bold = false;
    };

    static std::vector<Run> Parse(const std::string& text, const Color& color, float size);
    // The tags taken out; what a reader sees.
    static std::string Plain(const std::string& text);
};

}  // namespace engine
