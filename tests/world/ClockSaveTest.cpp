/*
 * Checks what the weather clock writes to the preference store and what it makes of it on the next
 * build. Each key is a name followed by the number of the game file, so games do not share
 * entries. A test either saves from a live scene or writes the entries by hand, then selects the
 * game file and calls BuildScene, which restores them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Prefs.h"
#include "tests/world/WeatherFixture.h"

namespace weathertest {
namespace {

using engine::Prefs;

TEST_F(WeatherTest, TheNineEntriesAreSavedPerGameFileAndRestored) {
    UseGameFile(4, true);
    // An entry of another game file, which must still read 77 after file 4 is saved.
    Prefs::SetInt("CurDay_3", 77);
    BuildScene();
    weather->Current_Day = 5;
    weather->Current_Time = 14.5f;
    weather->dryFactor = -12.5f;
    weather->isDay = true;
    weather->isRain = true;
    weather->horrorTime = 19.25f;
    weather->isHorrorTime = false;
    weather->HorrorTimeCount = 240.0f;
    weather->cold_night = 1;
    weather->Save();

    EXPECT_EQ(Prefs::GetInt("CurDay_4"), 5);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("CurTime_4"), 14.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("DryFactor_4"), -12.5f);
    EXPECT_EQ(Prefs::GetInt("isDay_4"), 1);
    EXPECT_EQ(Prefs::GetInt("isRain_4"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("horrorTime_4"), 19.25f);
    EXPECT_EQ(Prefs::GetInt("isHorrorTime_4"), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("HorrorTimeCount_4"), 240.0f);
    EXPECT_EQ(Prefs::GetInt("cold_night_4"), 1);
    EXPECT_EQ(Prefs::GetInt("CurDay_3"), 77);

    engine().DestroySceneObjects();
    store = nullptr;
    UseGameFile(4, true);
    BuildScene();
    EXPECT_EQ(weather->Current_Day, 5);
    // The clock may have moved a little by the time the scene is built, hence the tolerance.
    EXPECT_NEAR(weather->Current_Time, 14.5f, 0.001f);
    EXPECT_FLOAT_EQ(weather->dryFactor, -12.5f);
    EXPECT_TRUE(weather->isDay);
    EXPECT_TRUE(weather->isRain);
    EXPECT_FLOAT_EQ(weather->horrorTime, 19.25f);
    EXPECT_FALSE(weather->isHorrorTime);
    EXPECT_EQ(weather->cold_night, 1);
    EXPECT_EQ(AmbientSet(), "day");
    // What the scene does not store starts again.
    EXPECT_EQ(weather->curWeather, WeatherType::lightfog);
    EXPECT_FLOAT_EQ(weather->rainTimeCount, 180.0f);
}

TEST_F(WeatherTest, MissingEntriesReadAsTheirDefaults) {
    UseGameFile(6, true);
    BuildScene();
    EXPECT_EQ(weather->Current_Day, 0);
    EXPECT_NEAR(weather->Current_Time, 0.0f, 0.01f);
    EXPECT_FALSE(weather->isDay);
    EXPECT_FALSE(weather->isRain);
    // The count of seconds defaults to a full 240 and not to zero like the other numbers here.
    EXPECT_FLOAT_EQ(weather->HorrorTimeCount, 240.0f);
    EXPECT_EQ(AmbientSet(), "deep");
}

TEST_F(WeatherTest, ADamagedClockEntryStartsTheDayAtMidnight) {
    // Not a number, past the end of the day, and below zero. Each gives midnight and step 0, while
    // the day number, stored apart, is kept as 4.
    for (float stored : {std::numeric_limits<float>::quiet_NaN(), 30.0f, -4.0f}) {
        Prefs::SetFloat("CurTime_2", stored);
        Prefs::SetInt("CurDay_2", 4);
        UseGameFile(2, true);
        BuildScene();
        SCOPED_TRACE(stored);
        EXPECT_NEAR(weather->Current_Time, 0.0f, 0.01f);
        EXPECT_EQ(weather->Current_Day, 4);
        EXPECT_EQ(weather->curStep, 0);
        engine().DestroySceneObjects();
    }
}

// Neither the dawn nor the nightfall repeats for a game saved after it.
TEST_F(WeatherTest, ARestoredGameDoesNotRepeatItsDayPartEvent) {
    struct Case {
        float time;
        int isDay;
        const char* ambient;
    } cases[] = {{8.0f, 1, "day"}, {23.5f, 0, "deep"}, {20.0f, 1, "night"}};
    for (const auto& c : cases) {
        // The flag tells which event has already run: at 8:00 with isDay 1 the dawn is over, at
        // 23:30 with isDay 0 the nightfall is. An event that ran again would show as a tip or as a
        // changed cold_night or dryFactor.
        Prefs::SetFloat("CurTime_2", c.time);
        Prefs::SetInt("isDay_2", c.isDay);
        Prefs::SetInt("cold_night_2", 1);
        Prefs::SetFloat("DryFactor_2", 3.0f);
        UseGameFile(2, true);
        BuildScene();
        SCOPED_TRACE(c.time);
        EXPECT_EQ(weather->isDay, c.isDay == 1);
        EXPECT_EQ(weather->cold_night, 1);
        EXPECT_FLOAT_EQ(weather->dryFactor, 3.0f);
        EXPECT_EQ(TipLine(), "");
        if (c.time != 20.0f) {
            EXPECT_EQ(AmbientSet(), c.ambient);
        }
        engine().DestroySceneObjects();
        store = nullptr;
    }
}

}  // namespace
}  // namespace weathertest
