#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label. Rich-text tags stay in `text` as written; the window interprets them.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    bool supportRichText = true;
};

}  // namespace engine
