#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class Graphic;
class GlyphSet;
class TextureCache;

// Draws the retained interface (every shown canvas, bottom first) and the last OnGUI pass into a
// Dear ImGui draw list, in window pixels from the top left. Texts give their characters to the
// glyph set so the font can learn them.
class UiPainter {
public:
    // Without a texture cache, pictures show as panels with their names.
    UiPainter(ImDrawList& list, ImFont& font, GlyphSet* glyphs, float screenHeight,
              TextureCache* textures = nullptr)
        : mList(list), mFont(font), mGlyphs(glyphs), mScreenHeight(screenHeight), mTextures(textures) {}

    void PaintCanvases();
    void PaintGui();

    // Text laid out in a rectangle (top-left pixels): wrapped at its width, centred vertically and,
    // when `centred`, across.
    void PaintText(const std::string& text, const Rect& box, const Color& color, float size, bool rich = true,
                   bool centred = true);

private:
    void PaintGraphic(const Graphic& g);
    void PaintPanel(const Rect& box, const Color& color);
    // From a rectangle in pixels from the bottom left.
    Rect TopLeft(const Rect& r) const;

    ImDrawList& mList;
    ImFont& mFont;
    GlyphSet* mGlyphs;
    float mScreenHeight;
    TextureCache* mTextures;
};

}  // namespace engine
