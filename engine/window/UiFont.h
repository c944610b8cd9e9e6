#pragma once
#include <string>
#include <vector>

#include "engine/window/GlyphSet.h"

struct ImFont;

namespace engine {

// The interface font: the CJK face found through fontconfig, baked into Dear ImGui's atlas with
// exactly the characters the game's texts use. Texts bring new characters at run time; the atlas
// is then rebuilt before the next frame.
class UiFont {
public:
    static constexpr float kBakedSize = 32.0f;

    // The file of the Chinese face, or empty.
    static std::string FindFontFile();

    GlyphSet& glyphs() { return mGlyphs; }
    // Builds the atlas of the current ImGui context; the default font when no face is found.
    bool Build();
    // True when texts added characters since the last build.
    bool NeedsRebuild() const;
    ImFont* font() const { return mFont; }
    const std::string& file() const { return mFile; }

private:
    GlyphSet mGlyphs;
    size_t mBuiltCount = 0;
    std::vector<unsigned short> mRanges;  // ImGui reads them while it builds
    ImFont* mFont = nullptr;
    std::string mFile;
    bool mSearched = false;
};

}  // namespace engine
