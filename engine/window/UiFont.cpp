/*
 * Finds a font file through fontconfig once, then bakes it into ImGui's atlas with the ranges
 * collected so far. Build records how many characters the glyph set held, and NeedsRebuild
 * compares that with the present count, so growth of the set is what asks for another Build.
 */
#include "engine/window/UiFont.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include "engine/Log.h"

namespace engine {

std::string UiFont::FindFontFile() {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        // The string belongs to the match pattern, so it is copied into path before that pattern
        // is destroyed.
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

bool UiFont::Build() {
    if (!mSearched) {
        mFile = FindFontFile();
        mSearched = true;
        if (mFile.empty()) Log::Warning("window: no Chinese font found; Chinese texts show as boxes");
    }
    ImGuiIO& io = ImGui::GetIO();
    // Clear destroys the fonts of the last build, so pointers taken from font() earlier are no
    // longer valid.
    io.Fonts->Clear();
    mRanges.clear();
    for (uint32_t v : mGlyphs.Ranges()) mRanges.push_back(static_cast<unsigned short>(v));
    mFont = nullptr;
    if (!mFile.empty()) {
        ImFontConfig config;
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        mFont = io.Fonts->AddFontFromFileTTF(mFile.c_str(), kBakedSize, &config, mRanges.data());
    }
    if (!mFont) {
        ImFontConfig config;
        config.SizePixels = kBakedSize;
        mFont = io.Fonts->AddFontDefault(&config);
    }
    bool built = io.Fonts->Build();
    mBuiltCount = mGlyphs.size();
    return built && mFont;
}

bool UiFont::NeedsRebuild() const {
    return mGlyphs.size() != mBuiltCount;
}

}  // namespace engine
