#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Texture2D;

// The immediate-mode interface, called from OnGUI, in screen pixels from the top left. Headless
// each frame's calls are recorded; the window draws them.
class Gui {
public:
    enum class Kind { DrawTexture, Label, Box, Button };
    struct Call {
        Kind kind;
        Rect rect;
        std::string text;
        std::shared_ptr<Texture2D> texture;
        TextAnchor alignment = TextAnchor::UpperLeft;
    };

    static void DrawTexture(const Rect& rect, std::shared_ptr<Texture2D> texture);
    static void Label(const Rect& rect, const std::string& text,
                      TextAnchor alignment = TextAnchor::UpperLeft);
    static void Box(const Rect& rect, const std::string& text);
    // True when a pointer went down inside it this frame.
    static bool Button(const Rect& rect, const std::string& text);

    // The calls of the last OnGUI pass (of this one, while it runs).
    static const std::vector<Call>& Calls();
    static int Count(Kind kind);
};

}  // namespace engine
