/*
 * Checks the three kinds of HUD message: the notice box, the single tip line and the bar of
 * affliction icons. Each test calls the HUD directly and then steps frames or seconds to see when
 * things disappear. Notices and tips start a hide of their own with each call, and a later call
 * does not cancel an earlier one.
 */
#include "tests/ui/hud/HudFixture.h"

namespace {

// The fifth notice pushes out A. Each line ends in a newline, the last one too.
TEST_F(HudTest, FiveNoticesKeepTheLastFourOldestFirst) {
    for (const char* line : {"A", "B", "C", "D", "E"}) hud->SystemNotice(line);
    EXPECT_TRUE(Shown(hud->systemNoticeObj));
    EXPECT_EQ(hud->systemNoticeT->text, "B\nC\nD\nE\n");
    EXPECT_EQ(hud->noticeList.size(), 4u);
}

TEST_F(HudTest, NoticeBoxHides120FramesAfterTheEarliestNotice) {
    hud->SystemNotice("first");
    Step(60);
    hud->SystemNotice("second");
    Step(59);
    EXPECT_TRUE(Shown(hud->systemNoticeObj));
    // Frame 120 counted from the first notice; the second is just 60 frames old and goes with it.
    Step(1);
    EXPECT_FALSE(Shown(hud->systemNoticeObj)) << "the first notice's routine hides the box";
}

TEST_F(HudTest, NoticesAgeNewestFirstWithoutRebuildingTheBox) {
    // Starts the aging timer from zero, since the frame run in SetUp may already have moved it.
    hud->noticeTime = 0.0f;
    for (const char* line : {"A", "B", "C"}) hud->SystemNotice(line);
    StepSeconds(5.0f, 0.1f);  // two aging steps: C, then B
    EXPECT_EQ(hud->noticeList, (std::vector<std::string>{"A"}));
    hud->SystemNotice("D");
    // The text is joined anew from the list when D arrives, so the aged B and C are gone from it.
    EXPECT_EQ(hud->systemNoticeT->text, "A\nD\n");
}

TEST_F(HudTest, TipLineHidesTwoSecondsAfterItWasShown) {
    hud->ActiveTipInGame("hungry");
    EXPECT_TRUE(Shown(hud->tipInGame));
    EXPECT_EQ(TipLine(*hud), "hungry");
    StepSeconds(1.9f, 0.1f);
    EXPECT_TRUE(Shown(hud->tipInGame));
    StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(Shown(hud->tipInGame));
}

TEST_F(HudTest, ASecondTipWithinTwoSecondsGoesWithTheFirstTipsHide) {
    hud->ActiveTipInGame("first");
    StepSeconds(1.5f, 0.1f);
    hud->ActiveTipInGame("second");
    EXPECT_EQ(TipLine(*hud), "second");
    StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(Shown(hud->tipInGame)) << "hidden 0.5 s after the second tip";
    // Shown again by hand at 2.1 s, so that the second tip's hide, due at 3.5 s, has something to
    // act on.
    hud->tipInGame->SetActive(true);
    StepSeconds(1.5f, 0.1f);
    EXPECT_FALSE(Shown(hud->tipInGame)) << "the second tip's own hide still runs";
}

TEST_F(HudTest, AfflictionBarShowsWithTheFirstIconAndHidesWithTheLast) {
    // The player's own list. The test changes it before each valid call to the HUD, so list and
    // icons agree.
    auto& list = *debuffs->cur_debuffList;
    auto* bar = hud->debuffBarObj->transform();
    EXPECT_FALSE(Shown(hud->debuffBarObj));

    list.push_back(DebuffType::Bleed);
    hud->Add_oneDebuff(DebuffType::Bleed);
    EXPECT_TRUE(Shown(hud->debuffBarObj));
    list.push_back(DebuffType::Cold);
    hud->Add_oneDebuff(DebuffType::Cold);
    ASSERT_EQ(bar->childCount(), 2);
    EXPECT_EQ(bar->GetChild(0)->gameObject()->name, "Bleed(Clone)");
    EXPECT_EQ(bar->GetChild(1)->gameObject()->name, "Cold(Clone)");

    // An index of -1, as from a failed search, leaves the icons alone.
    hud->Remove_oneDebuff(-1);
    EXPECT_EQ(bar->childCount(), 2);

    // Bleed stands first in both the list and the bar, so index 0 means the same entry in each.
    list.erase(list.begin());
    hud->Remove_oneDebuff(0);
    ASSERT_EQ(bar->childCount(), 1) << "removed at once";
    EXPECT_EQ(bar->GetChild(0)->gameObject()->name, "Cold(Clone)");
    EXPECT_TRUE(Shown(hud->debuffBarObj));

    list.clear();
    hud->Remove_oneDebuff(0);
    EXPECT_EQ(bar->childCount(), 0);
    EXPECT_FALSE(Shown(hud->debuffBarObj));
}

}  // namespace
