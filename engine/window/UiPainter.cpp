/*
 * Turns the canvases' graphics and the recorded Gui calls into ImGui draw commands. Canvas
 * rectangles count from the bottom left and pass through TopLeft first, while the rectangles of
 * Gui calls are used as they are. Both paths end in PaintPanel and PaintText, and the order of
 * painting decides what covers what. PaintText also hands its characters to the glyph set, which
 * is how the font learns that it must be rebuilt.
 */
#include "engine/window/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/window/GlyphSet.h"
#include "engine/window/RichText.h"
#include "engine/window/TextureCache.h"

namespace engine {

namespace {

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// One laid-out line: pieces of runs side by side.
struct Piece {
    std::string text;
    Color color;
    float size;
    bool bold;
    float width;
};
// The height is the largest run size placed on the line. If it is still 0 at layout, PaintText
// uses its base size instead.
struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

// Gives the bytes of the UTF-8 character with this lead byte: 0xE4 >> 4 is 0xE, so 3. A stray
// continuation byte counts as 1, so the loop in PaintText still moves on.
size_t CharLength(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

// Where the run of ASCII characters other than spaces and line breaks that starts at `from` ends.
size_t WordEnd(const std::string& text, size_t from) {
    size_t end = from;
    while (end < text.size()) {
        const auto c = static_cast<unsigned char>(text[end]);
        // Bytes from 0x80 up end the word, so Chinese text can break between any two characters.
        if (c >= 0x80 || c == ' ' || c == '\n') break;
        ++end;
    }
    return end;
}

// The interface's clip: the rectangles of every scroll view above the graphic.
bool ScrollClip(const GameObject& go, Rect& clip) {
    bool any = false;
    // The walk starts at the parent, so a scroll view does not clip its own graphic. When none is
    // found, clip is left as it was.
    for (Transform* t = go.transform()->parent(); t; t = t->parent()) {
        auto* scroll = t->gameObject()->GetComponent<ScrollRect>();
        auto* rt = t->gameObject()->GetComponent<RectTransform>();
        if (!scroll || !rt) continue;
        Rect r = rt->ScreenRect();
        if (!any) {
            clip = r;
            any = true;
        } else {
            float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
            float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
            // Views that do not overlap give an empty clip, not a negative one: 0 to 100 and 150
            // to 200 give x0 = 150, x1 = 100 and a width of 0.
            clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    return any;
}

}  // namespace

Rect UiPainter::TopLeft(const Rect& r) const {
    // On a screen 640 high, a rectangle at y = 100 with height 50 has its upper edge at 150, so
    // its top-left y is 490.
    return {r.x, mScreenHeight - r.yMax(), r.width, r.height};
}

void UiPainter::PaintCanvases() {
    auto canvases = Canvas::RootCanvases();
    std::reverse(canvases.begin(), canvases.end());  // bottom first
    for (Canvas* canvas : canvases)
        for (Graphic* g : canvas->Graphics()) PaintGraphic(*g);
}

void UiPainter::PaintPanel(const Rect& box, const Color& color) {
    if (color.a <= 0.0f) return;
    mList.AddRectFilled({box.x, box.y}, {box.xMax(), box.yMax()}, ToImColor(color));
}

void UiPainter::PaintGraphic(const Graphic& g) {
    auto* rt = g.GetComponent<RectTransform>();
    if (!rt) return;
    const Rect box = TopLeft(rt->ScreenRect());
    Rect clip;
    bool clipped = ScrollClip(*g.gameObject(), clip);
    if (clipped) {
        Rect c = TopLeft(clip);
        // The last argument intersects this with the clip already in force. Every way out of the
        // method from here on has to pop it again.
        mList.PushClipRect({c.x, c.y}, {c.xMax(), c.yMax()}, true);
    }
    const float scale = Canvas::ScaleFactor();
    auto* selectable = g.GetComponent<Selectable>();
    Color color = g.color;
    if (selectable && !selectable->IsInteractable()) color *= Color(0.6f, 0.6f, 0.6f, 1.0f);

    if (auto* image = dynamic_cast<const Image*>(&g)) {
        Rect shown = box;
        if (image->type == Image::Type::Filled) shown.width *= image->fillAmount();
        const unsigned int picture = mTextures && image->sprite ? mTextures->Get(image->sprite->texture) : 0;
        if (picture) {
            const auto& tex = *image->sprite->texture;
            const Vector4& r = image->sprite->rect;
            ImVec2 uv0(r.x / tex.width, r.y / tex.height),
                uv1((r.x + r.z) / tex.width, (r.y + r.w) / tex.height);
            mList.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(picture)), {box.x, box.y},
                           {box.xMax(), box.yMax()}, uv0, uv1, ToImColor(color));
            if (clipped) mList.PopClipRect();
            return;
        }
        PaintPanel(shown, color);
        // No picture file: the sprite's name tells the player what it is.
        if (image->sprite && !image->sprite->name.empty() && box.width > 8 && box.height > 8) {
            // The ink contrasts with the panel: a mean brightness above 0.55 gets dark letters,
            // anything else light ones. White (1.0) gets black ink, mid grey (0.5) white.
            Color ink =
                (color.r + color.g + color.b) / 3.0f > 0.55f ? Color(0, 0, 0, 0.85f) : Color(1, 1, 1, 0.85f);
            float size = std::clamp(box.height * 0.22f, 9.0f, 18.0f * scale);
            PaintText(image->sprite->name, box, ink, size, false);
        }
    } else if (auto* text = dynamic_cast<const Text*>(&g)) {
        PaintText(text->text, box, color, text->fontSize * scale, text->supportRichText);
    }

    // Casting a null selectable gives null, so graphics without a control skip this mark and the
    // two below.
    if (auto* toggle = dynamic_cast<const Toggle*>(selectable); toggle && toggle->isOn())
        mList.AddRect({box.x + 1, box.y + 1}, {box.xMax() - 1, box.yMax() - 1}, ToImColor({1, 1, 0.6f, 0.9f}),
                      0.0f, 0, std::max(2.0f, 3.0f * scale));
    if (auto* slider = dynamic_cast<const Slider*>(selectable)) {
        // The handle is centred on the value: a box at x = 100 and 200 wide with value 0.5 puts it
        // at x = 200.
        float x = box.x + box.width * slider->normalizedValue();
        mList.AddRectFilled({x - 3 * scale, box.y - 2}, {x + 3 * scale, box.yMax() + 2},
                            ToImColor({1, 1, 1, 0.9f}));
    }
    if (auto* field = dynamic_cast<const InputField*>(selectable)) {
        std::string shown = field->text() + (field->isFocused() ? "|" : "");
        PaintText(shown, {box.x + 6 * scale, box.y, box.width - 12 * scale, box.height},
                  {0.05f, 0.05f, 0.05f, 1}, std::min(box.height * 0.55f, 24.0f * scale), false, false);
    }
    if (clipped) mList.PopClipRect();
}

void UiPainter::PaintText(const std::string& text, const Rect& box, const Color& color, float size, bool rich,
                          bool centred) {
    if (text.empty() || size <= 0.0f) return;
    // Characters the atlas lacks are measured and drawn with the fallback glyph this time. Adding
    // them here makes the set grow, so the next rebuild includes them.
    if (mGlyphs) mGlyphs->Add(text);
    std::vector<RichText::Run> runs =
        rich ? RichText::Parse(text, color, size) : std::vector<RichText::Run>{{text, color, size, false}};

    // There is one line from the start, so lines.back() is valid even before anything is placed.
    std::vector<Line> lines(1);
    // Appends to the current line without checking that the piece fits; the loop below starts a
    // new line first where one is needed.
    auto place = [&](const RichText::Run& run, const std::string& piece, float w) {
        Line& line = lines.back();
        if (!line.pieces.empty() && line.pieces.back().color == run.color &&
            line.pieces.back().size == run.size) {
            line.pieces.back().text += piece;
            line.pieces.back().width += w;
        } else {
            line.pieces.push_back({piece, run.color, run.size, run.bold, w});
        }
        line.width += w;
        line.height = std::max(line.height, run.size);
    };
    for (const auto& run : runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            // A Latin word goes to the next line whole, unless it is longer than a line itself.
            if (size_t end = WordEnd(run.text, i); end > i + 1) {
                const char* word = run.text.c_str() + i;
                // With a huge width limit and no wrap width, this measures the word on a single
                // line.
                float w = mFont.CalcTextSizeA(run.size, 1e9f, 0.0f, word, word + (end - i)).x;
                // A word wider than the box fails this test and is placed character by character
                // below. The half pixel absorbs rounding in the summed widths.
                if (w <= box.width + 0.5f) {
                    // In a box 100 wide, a line at 80 and a word of 30 make 110, so the word
                    // starts a new line. The test for a width above 0 keeps an empty line from
                    // being left behind.
                    if (lines.back().width + w > box.width + 0.5f && lines.back().width > 0.0f)
                        lines.emplace_back();
                    place(run, run.text.substr(i, end - i), w);
                    i = end;
                    continue;
                }
            }
            // The limit keeps a character cut off at the end of the text from reading past it.
            size_t len = std::min(CharLength(static_cast<unsigned char>(run.text[i])), run.text.size() - i);
            std::string ch = run.text.substr(i, len);
            i += len;
            if (ch == "\n") {
                // A blank line takes the run's size as its height, so empty lines still take up
                // room.
                if (lines.back().height == 0.0f) lines.back().height = run.size;
                lines.emplace_back();
                continue;
            }
            float w = mFont.CalcTextSizeA(run.size, 1e9f, 0.0f, ch.c_str(), ch.c_str() + ch.size()).x;
            if (lines.back().width + w > box.width + 0.5f && lines.back().width > 0.0f) {
                // A space that does not fit is dropped, so that the next line does not begin with
                // it.
                if (ch == " ") continue;
                lines.emplace_back();
            }
            place(run, ch, w);
        }
    }
    float total = 0.0f;
    for (auto& l : lines) total += l.height > 0 ? l.height : size;
    // Text taller than the box spills equally above and below: a total of 60 in a height of 40
    // starts 10 above the box.
    float y = box.y + (box.height - total) * 0.5f;
    for (const Line& line : lines) {
        float h = line.height > 0 ? line.height : size;
        float x = centred ? box.x + (box.width - line.width) * 0.5f : box.x;
        for (const Piece& p : line.pieces) {
            ImVec2 at(x, y + (h - p.size));
            mList.AddText(&mFont, p.size, at, ToImColor(p.color), p.text.c_str(),
                          p.text.c_str() + p.text.size());
            // Bold is a second copy one pixel to the right, and the piece's width for layout stays
            // the same.
            if (p.bold) mList.AddText(&mFont, p.size, {at.x + 1, at.y}, ToImColor(p.color), p.text.c_str());
            x += p.width;
        }
        y += h;
    }
}

void UiPainter::PaintGui() {
    const Color panel{0.1f, 0.1f, 0.12f, 0.75f};
    const Color white{1, 1, 1, 1};
    // Sizes here are plain pixels, without the canvas scale that PaintGraphic applies.
    for (const Gui::Call& call : Gui::Calls()) {
        const Rect& r = call.rect;
        switch (call.kind) {
            case Gui::Kind::DrawTexture:
                PaintPanel(r, {0.45f, 0.45f, 0.5f, 0.8f});
                if (call.texture)
                    PaintText(call.texture->name, r, white, std::clamp(r.height * 0.3f, 9.0f, 18.0f), false);
                break;
            case Gui::Kind::Label:
                // Labels keep to the left edge but are still centred vertically.
                PaintText(call.text, r, white, 16.0f, true, false);
                break;
            case Gui::Kind::Box:
                PaintPanel(r, panel);
                PaintText(call.text, r, white, 16.0f);
                break;
            case Gui::Kind::Button:
                PaintPanel(r, {0.3f, 0.35f, 0.4f, 0.9f});
                PaintText(call.text, r, white, 16.0f);
                break;
        }
    }
}

}  // namespace engine
