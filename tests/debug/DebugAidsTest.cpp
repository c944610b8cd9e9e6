/*
 * Tests two debug aids: a frame rate label renewed once a second, and the colour and size of
 * division boxes.
 */
#include <gtest/gtest.h>

#include "content/UiBuild.h"
#include "debug/ShowDebugInfo.h"
#include "debug/ShowDivisionRange.h"
#include "tests/support/EngineTest.h"

namespace {

class DebugAidsTest : public testsupport::EngineTest {};

TEST_F(DebugAidsTest, FrameRateIsRenewedOnceASecond) {
    engine().BeginBuild();
    auto* canvas = content::ui::MakeCanvas("Canvas-debug", 0);
    auto* info = canvas->AddComponent<ShowDebugInfo>();
    info->fpsT = content::ui::MakeLabel(canvas, "FpsText", {}, "", 18, {1, 1, 1, 1});
    engine().EndBuild();
    // 25 frames of 1/30 s are about 0.83 s, so nothing shows yet; ten more pass the full second.
    Step(25, 1.0f / 30.0f);
    EXPECT_EQ(info->fpsT->text, "");
    Step(10, 1.0f / 30.0f);
    const int shown = std::stoi(info->fpsT->text);
    // Summed float steps may fall just short of a second, hence 29 or 30.
    EXPECT_GE(shown, 29);
    EXPECT_LE(shown, 30);
    Step(25, 1.0f / 30.0f);
    EXPECT_EQ(std::stoi(info->fpsT->text), shown) << "not before the next second is full";
}

TEST(ShowDivisionRangeTest, EvenDivisionsRedOddGreen) {
    ShowDivisionRange even, odd;
    even.index = 4;
    odd.index = 5;
    EXPECT_EQ(even.BoxColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(odd.BoxColor(), engine::Color(0, 1, 0, 1));
    odd.size = {200, 150};
    // The two-part size (200, 150) becomes x and z; the height is a fixed 10.
    EXPECT_EQ(odd.BoxSize(), engine::Vector3(200, 10, 150));
}

}  // namespace
