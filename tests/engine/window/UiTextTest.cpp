/*
 * Checks the text path of the interface from marked-up string to vertices. RichText splits a
 * string into runs of one colour and size, GlyphSet gathers the characters the font must contain,
 * UiFont builds the ImGui atlas from them and UiPainter lays out the quads. Painting can meet
 * characters that the atlas lacks; they join the set and call for a rebuild after the frame. The
 * layout tests create the ImGui context before the font and build the font before the frame.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/window/GlyphSet.h"
#include "engine/window/RichText.h"
#include "engine/window/UiFont.h"
#include "engine/window/UiPainter.h"

namespace {

using engine::Color;
using engine::RichText;

TEST(RichTextTest, TagsTheGameWritesAndBrokenOnesStayText) {
    const Color white{1, 1, 1, 1};
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, float>> runs;  // text and size
        Color firstColor;
    };
    // A broken tag stays as text together with its closing tag, an unclosed one lasts to the end,
    // and bold is dropped without splitting the run. The alpha of 80 is hexadecimal, hence 128 /
    // 255.
    const Case cases[] = {
        {"plain", {{"plain", 14}}, white},
        {"<color=#ff0000>生命</color> 100", {{"生命", 14}, {" 100", 14}}, {1, 0, 0, 1}},
        {"<size=30><color=#00ff0080>big</color></size>", {{"big", 30}}, {0, 1, 0, 128 / 255.0f}},
        {"<b>bold</b>", {{"bold", 14}}, white},
        {"<color=yellow>a</color>", {{"a", 14}}, {1, 0.92f, 0.016f, 1}},
        {"<color=#zz0000>x</color>", {{"<color=#zz0000>x</color>", 14}}, white},
        {"a < b <size=x>", {{"a < b <size=x>", 14}}, white},
        {"<size=20>open", {{"open", 20}}, white},
    };
    for (const Case& c : cases) {
        auto runs = RichText::Parse(c.text, white, 14.0f);
        // Stops the test on a mismatch, as the loop indexes both lists by the same counter.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(runs[i].size, c.runs[i].second) << c.text;
        }
        EXPECT_EQ(runs[0].color, c.firstColor) << c.text;
    }
    EXPECT_EQ(RichText::Plain("<b>第<color=#ffffff>3</color>天</b>"), "第3天");
}

TEST(GlyphSetTest, CollectsTheCharactersOfTheTexts) {
    engine::GlyphSet glyphs;
    EXPECT_TRUE(glyphs.Contains('A'));
    EXPECT_FALSE(glyphs.Contains(0x751F));  // 生
    EXPECT_TRUE(glyphs.Add("生命值 HP"));
    EXPECT_FALSE(glyphs.Add("命 H")) << "nothing new";
    EXPECT_TRUE(glyphs.Contains(0x751F));
    EXPECT_EQ(engine::GlyphSet::Decode("\xE7\x94"), std::vector<uint32_t>{}) << "a cut sequence is skipped";
    // C0 AF is a two-byte spelling of the slash, 0x2F, which UTF-8 forbids. The literal is split
    // because b is a hex digit and would be read as part of the escape.
    EXPECT_EQ(engine::GlyphSet::Decode("a\xC0\xAF"
                                       "b"),
              (std::vector<uint32_t>{'a', 'b'}))
        << "overlong";
    // Pairs of first and last character with a closing zero, the form ImGui takes for glyph
    // ranges.
    auto ranges = glyphs.Ranges();
    ASSERT_GE(ranges.size(), 3u);
    EXPECT_EQ(ranges[0], 0x20u);
    EXPECT_EQ(ranges[1], 0xFFu);
    EXPECT_EQ(ranges.back(), 0u);
}

// The text path of the interface, without a GPU: ImGui's atlas is built on the CPU.
ImDrawList* BeginCpuFrame() {
    ImGuiIO& io = ImGui::GetIO();
    // NewFrame needs a display size and a built atlas; fetching the pixels builds the atlas if
    // that has not been done.
    io.DisplaySize = ImVec2(1136, 640);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
    return ImGui::GetBackgroundDrawList();
}

TEST(UiTextTest, ChineseTextIsLaidOutWithTheCjkFont) {
    ImGui::CreateContext();
    engine::UiFont font;
    font.glyphs().Add("生命");
    ASSERT_TRUE(font.Build());
    ASSERT_FALSE(font.file().empty()) << "the Chinese face is found through fontconfig";
    for (ImWchar c : {0x751F, 0x547D}) EXPECT_NE(font.font()->FindGlyphNoFallback(c), nullptr);
    EXPECT_EQ(font.font()->FindGlyphNoFallback(0x5929), nullptr);  // 天, not used yet

    ImDrawList* list = BeginCpuFrame();
    engine::UiPainter painter(*list, *font.font(), &font.glyphs(), 640.0f);
    painter.PaintText("<color=#ff0000>生命</color>第1天", {0, 0, 400, 40}, {1, 1, 1, 1}, 24.0f);
    EXPECT_GE(list->VtxBuffer.Size, 4 * 5) << "a quad for each of the five characters";
    // ImGui locks the atlas while a frame is open, so the frame ends before the rebuild.
    ImGui::EndFrame();
    EXPECT_TRUE(font.NeedsRebuild()) << "第 and 天 were learnt";
    ASSERT_TRUE(font.Build());
    EXPECT_NE(font.font()->FindGlyphNoFallback(0x5929), nullptr);
    ImGui::DestroyContext();
}

// English wraps between words: a word that does not fit goes to the next line whole.
TEST(UiTextTest, LatinWordsWrapWhole) {
    ImGui::CreateContext();
    engine::UiFont font;
    ASSERT_TRUE(font.Build());
    ImDrawList* list = BeginCpuFrame();
    engine::UiPainter painter(*list, *font.font(), nullptr, 640.0f);
    // Room for "xxxx xx": cut by characters, the first line would hold six x.
    const char* fits = "xxxx xx";
    const float width = font.font()->CalcTextSizeA(20.0f, 1e9f, 0.0f, fits, fits + 7).x;
    // The list may already hold vertices, so only those added after this point are counted.
    const int before = list->VtxBuffer.Size;
    painter.PaintText("xxxx xxxx", {0, 0, width, 100}, {1, 1, 1, 1}, 20.0f, false);
    int top = 0, all = 0;
    // y grows downwards and the box is 100 high, so the two lines are expected on either side of
    // its middle at 50. The space adds no quad.
    for (int v = before; v < list->VtxBuffer.Size; ++v, ++all)
        if (list->VtxBuffer[v].pos.y < 50.0f) ++top;
    EXPECT_EQ(all, 4 * 8) << "a quad for each x";
    EXPECT_EQ(top, 4 * 4) << "the second word starts the second line";
    ImGui::EndFrame();
    ImGui::DestroyContext();
}

}  // namespace
