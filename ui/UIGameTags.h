#pragma once
#include <string>

// The loading tips shown while a scene loads or the short overlay runs.
class UIGameTags {
public:
    UIGameTags() = delete;

    // One of the thirteen tips, drawn evenly.
    static std::string GetTips();
};
