/*
 * Runs the in-game clock text, the 04:00 countdown and the player reminders against a live HUD by
 * stepping frames and checking what is shown or stored. A countdown test builds a game store, a
 * weather clock that stands still and a refresh panel, then moves time with fixed steps of 0.02 s.
 * The HUD raises its countdown flag, shows its node, opens the panel and at the end writes to the
 * game file if there is one. The reminder tests lower a vital or the health and wait for the next
 * periodic check. Waits fall just before and just after each deadline, so a change of timing shows
 * up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/UserDataControl.h"
#include "engine/ui/Image.h"
#include "player/AttributesManager.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/RefreshPanelFadeIn.h"
#include "ui/Reminder.h"
#include "world/SceneWeatherControl.h"
#include "world/UIRefreshDirector.h"

namespace {

// The fraction of the hour is scaled to minutes and cut, not rounded: 0.083 * 60 is 4.98 and must
// read 0:04. Minutes have two digits, hours no leading zero.
TEST(HudClockText, HoursAndHundredthsAsMinutes) {
    struct Case {
        float time;
        const char* text;
    } cases[] = {{4.0f, "4:00"}, {4.5f, "4:30"}, {16.25f, "16:15"}, {0.083f, "0:04"}, {23.99f, "23:59"}};
    for (const auto& c : cases) EXPECT_EQ(UIGameDirector::ClockText(c.time), c.text) << c.time;
}

// The HUD with a still clock at 04:00 of day 3, the refresh panel and, when asked, a stored game.
class CountdownTest : public HudTest {
protected:
    // The current index and the stored file's key are both 2, which is where the tests look up the
    // entry. Without a stored file the dictionary stays empty.
    void Build(bool saved, bool dead = false) {
        auto* store = engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
        store->mGameSystem.set_currentindex(2);
        if (saved) {
            SaveDic<int, ProtoData::GameFile> files;
            auto entry = std::make_shared<ProtoData::GameFile>();
            entry->set_index_(2);
            entry->set_filename("mine");
            entry->set_dead(dead);
            files[2] = entry;
            store->UpdateAllGameFile(files);
        }
        weather = engine::GameObject::Create("SceneWeatherControl")->AddComponent<SceneWeatherControl>();
        // With no speed the clock stays where a test puts it, so 04:00 lasts until the test moves
        // it.
        weather->SPEED = 0.0f;
        refresh = engine::GameObject::Create("UIRefreshDirector")->AddComponent<UIRefreshDirector>();
        auto* panel = engine::GameObject::Create("RefreshPanel");
        auto* image = engine::GameObject::Create("Image");
        image->transform()->SetParent(panel->transform(), false);
        image->AddComponent<engine::Image>();
        fade = image->AddComponent<RefreshPanelFadeIn>();
        fade->T = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
        panel->SetActive(false);
        refresh->refreshPanel = panel;
        Step(1, 0.02f);
        // Set after one frame has run, so that nothing the components do in their first frame can
        // replace the start time.
        weather->Current_Time = 4.0f;
        weather->Current_Day = 3;
    }

    SceneWeatherControl* weather = nullptr;
    UIRefreshDirector* refresh = nullptr;
    RefreshPanelFadeIn* fade = nullptr;
};

// The waits add up: at 3.5 s the node is still hidden, at 5 s it shows without the panel, at 8 s
// the panel is open but nothing is stored yet.
TEST_F(CountdownTest, At0400TheCountdownShowsItsNodeThenThePanelThenStoresASavedGame) {
    Build(true);
    StepSeconds(0.5f, 0.02f);
    EXPECT_EQ(hud->timeT->text, "4:00");
    EXPECT_EQ(hud->dayT->text, "3");
    EXPECT_TRUE(hud->is_cutdown);
    weather->Current_Time = 4.25f;  // the clock moves on; the countdown does not care
    StepSeconds(3.0f, 0.02f);
    EXPECT_FALSE(Shown(hud->cutdownNode));
    StepSeconds(1.5f, 0.02f);
    EXPECT_TRUE(Shown(hud->cutdownNode));
    EXPECT_FALSE(Shown(refresh->refreshPanel));
    StepSeconds(3.0f, 0.02f);
    EXPECT_TRUE(Shown(refresh->refreshPanel));
    EXPECT_EQ(GameDataKit::GetGameFileDic().at(2)->systemtime(), "");
    // Ends on the first frame with the flag down, with 250 steps or 5 s as the limit, so a
    // countdown that hangs fails instead of looping.
    for (int i = 0; i < 250 && hud->is_cutdown; ++i) Step(1, 0.02f);
    EXPECT_FALSE(hud->is_cutdown);
    EXPECT_FALSE(Shown(hud->cutdownNode));
    auto entry = GameDataKit::GetGameFileDic().at(2);
    EXPECT_TRUE(entry->actived());
    EXPECT_EQ(entry->survivalday(), 3);
    // The stored time is the clock at the end, 4.25 or 4:15, not the 4:00 at which the countdown
    // began.
    EXPECT_EQ(entry->systemtime(), "4:15");
    EXPECT_EQ(entry->filename(), "mine");
    EXPECT_EQ(fade->T->text, LanguageSeting::GetString(1025));
}

// The countdown may end after the death screen stored the game file dead; it stays dead.
TEST_F(CountdownTest, ADeadGameFileStaysDead) {
    Build(true, true);
    StepSeconds(0.5f, 0.02f);
    ASSERT_TRUE(hud->is_cutdown);
    for (int i = 0; i < 700 && hud->is_cutdown; ++i) Step(1, 0.02f);
    ASSERT_FALSE(hud->is_cutdown);
    auto entry = GameDataKit::GetGameFileDic().at(2);
    EXPECT_TRUE(entry->dead());
    // The day is still written to a dead file; just the dead mark has to survive.
    EXPECT_EQ(entry->survivalday(), 3);
}

// The entry alone would turn a never-saved game into one to continue with nothing stored.
TEST_F(CountdownTest, ANeverSavedGameGetsNoEntryFromTheCountdown) {
    Build(false);
    StepSeconds(0.5f, 0.02f);
    weather->Current_Time = 4.2f;
    StepSeconds(11.0f, 0.02f);
    EXPECT_FALSE(hud->is_cutdown);
    EXPECT_TRUE(GameDataKit::GetGameFileDic().empty());
    EXPECT_TRUE(GameDataKit::CheckIfNewGame());
}

TEST_F(CountdownTest, ThePanelFadesWritesItsTextAndHidesItself) {
    Build(false);
    // Noon keeps the countdown out of it, so the panel runs from SetActive alone.
    weather->Current_Time = 12.0f;
    refresh->refreshPanel->SetActive(true);
    auto* image = fade->GetComponent<engine::Image>();
    StepSeconds(1.4f, 0.02f);
    // Checkpoints after opening: half dark at 1.4 s, opaque without text at 3.4 s, text at 4.1 s,
    // closed by 7.1 s.
    EXPECT_NEAR(image->color.r, 0.5f, 0.02f);
    StepSeconds(2.0f, 0.02f);
    EXPECT_GE(image->color.a, 1.0f);
    EXPECT_EQ(fade->T->text, "");
    StepSeconds(0.7f, 0.02f);
    EXPECT_EQ(fade->T->text, LanguageSeting::GetString(20122));
    StepSeconds(3.0f, 0.02f);
    EXPECT_FALSE(Shown(refresh->refreshPanel));
    // The colour is back at transparent white, so a later opening does not begin with a black
    // picture.
    EXPECT_EQ(image->color, engine::Color(1, 1, 1, 0));
}

class ReminderTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        attributes = engine::GameObject::Create("AttributesManager")->AddComponent<AttributesManager>();
        // All vitals start high, so a tip can come only from what a test lowers.
        info->hp_status = info->hunger_status = info->thirst_status = info->immunity_status =
            info->manual_status = PlayerAttributeStatus::high;
        reminder = player->AddComponent<Reminder>();
        Step(1, 0.02f);
    }

    AttributesManager* attributes = nullptr;
    Reminder* reminder = nullptr;
};

// Both vitals are low at the same 20 s check, and the line holds one text, so the last one written
// stays.
TEST_F(ReminderTest, TheLastLowVitalIsTheTipThatShows) {
    info->hunger_status = PlayerAttributeStatus::low;
    info->thirst_status = PlayerAttributeStatus::low;
    StepSeconds(19.9f, 0.02f);
    EXPECT_FALSE(Shown(hud->tipInGame));
    StepSeconds(0.2f, 0.02f);
    EXPECT_EQ(TipLine(*hud), LanguageSeting::GetString(20109));
}

TEST_F(ReminderTest, TheLowHealthOverlayFollowsHealthEvery3Seconds) {
    // A health of 20 still counts as low and 20.5 does not. The overlay changes at the checks, so
    // it stays up at about 5.9 s and goes after 6 s.
    attributes->GetBasicRoleAttributes().hp = 20.0f;
    StepSeconds(3.1f, 0.02f);
    EXPECT_TRUE(Shown(hud->hplowPicture));
    attributes->GetBasicRoleAttributes().hp = 20.5f;
    StepSeconds(2.8f, 0.02f);
    EXPECT_TRUE(Shown(hud->hplowPicture));
    StepSeconds(0.3f, 0.02f);
    EXPECT_FALSE(Shown(hud->hplowPicture));

    reminder->CancelReminder();
    attributes->GetBasicRoleAttributes().hp = 5.0f;
    info->hunger_status = PlayerAttributeStatus::low;
    // Long enough to pass both the 3 s and the 20 s checks, so either one still running would show
    // something.
    StepSeconds(25.0f, 0.02f);
    EXPECT_FALSE(Shown(hud->hplowPicture));
    EXPECT_FALSE(Shown(hud->tipInGame));
}

}  // namespace
