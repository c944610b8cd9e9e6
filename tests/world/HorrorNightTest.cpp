/*
 * Checks the horror night from the choice of its hour to its end, and how a saved one resumes. The
 * clock reaches horrorTime and gives a warning, one game hour later the night starts and draws
 * three incidents, and HorrorTimeCount then runs down in seconds until everything is taken back.
 * At the default speed a game hour lasts 25 s, which ties the waits here to clock times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ObjectTemplate.h"
#include "engine/Prefs.h"
#include "tests/world/WeatherFixture.h"

namespace weathertest {
namespace {

// Every third day but day 0 has a warning hour between 18:00 and 21:54; the morning after clears it.
TEST_F(WeatherTest, HorrorScheduleOverNineDays) {
    BuildScene();
    // The clock stands still, so each day is judged at exactly 8:00.
    weather->SPEED = 0.0f;
    for (int day = 0; day <= 9; ++day) {
        weather->Current_Day = day;
        // With the flag down at 8:00, the next frame runs the dawn, which sets or clears the hour.
        // Day 3 gets one and day 4 must lose it again.
        weather->isDay = false;
        weather->Current_Time = 8.0f;
        Step(1, 0.02f);
        SCOPED_TRACE(day);
        ASSERT_TRUE(weather->isDay);
        if (day != 0 && day % 3 == 0) {
            EXPECT_GE(weather->horrorTime, 18.0f);
            EXPECT_LE(weather->horrorTime, 21.9f);
        } else {
            EXPECT_EQ(weather->horrorTime, 0.0f);
        }
    }
}

class HorrorNightTest : public WeatherTest {
protected:
    void SetUp() override {
        WeatherTest::SetUp();
        // A field that stays where it is made: no ground under it here.
        engine::ObjectTemplate::Register("Prefabs/WeatherSystem/Fog_Green", [](engine::GameObject&) {});
    }

    // Day 3 with its warning at 19:00, the clock just before it.
    void BeforeTheWarning() {
        BuildScene();
        weather->Current_Day = 3;
        weather->horrorTime = 19.0f;
        // The missing 0.01 hour takes 0.25 s, so the warning falls within the first half second.
        weather->Current_Time = 18.99f;
    }

    int Fields() const { return weather->areaRadiationParent->transform()->childCount(); }
};

TEST_F(HorrorNightTest, WarningThenStartOneGameHourLaterThenTheEndAfter240Seconds) {
    BeforeTheWarning();
    StepSeconds(0.5f, 0.02f);  // past 19:00
    EXPECT_NE(TipLine().find("20102"), std::string::npos) << TipLine();
    EXPECT_TRUE(noise->enabled());
    // The noise ends about two seconds after the warning, well before the night itself.
    StepSeconds(2.1f, 0.02f);
    EXPECT_FALSE(noise->enabled());
    EXPECT_FALSE(weather->isHorrorTime);

    StepSeconds(22.8f, 0.02f);  // 25 s after the warning: 20:00
    ASSERT_TRUE(weather->isHorrorTime);
    EXPECT_TRUE(zombies->isStart);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(weather->FogIntensity_Temp, 0.07f);
    ASSERT_EQ(weather->events.size(), 3u);
    EXPECT_TRUE(std::is_sorted(weather->events.begin(), weather->events.end()));
    // A set drops duplicates, so a size of 3 proves the three incidents differ.
    EXPECT_EQ(std::set<int>(weather->events.begin(), weather->events.end()).size(), 3u);
    // The draw is random, so the expected field count follows from whether incident 4, the
    // radiation, is among them.
    const bool radiation = std::count(weather->events.begin(), weather->events.end(), 4) == 1;
    EXPECT_EQ(Fields(), radiation ? 15 : 0);

    // A step change during the night keeps its fog.
    weather->StepChange(4);
    EXPECT_FLOAT_EQ(weather->FogIntensity_Temp, 0.07f);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);

    // 240 s are 9.6 game hours, so a night begun at 20:00 ends about 5:36, before the dawn.
    StepSeconds(240.1f, 0.02f);
    EXPECT_FALSE(weather->isHorrorTime);
    EXPECT_FLOAT_EQ(weather->HorrorTimeCount, 240.0f);
    EXPECT_FALSE(zombies->isStart);
    EXPECT_EQ(Fields(), 0);
    EXPECT_FALSE(incidents->IsInvoking(&EnviromentIncident::GhostAttackPlayer));
    // The hour is left for the next dawn to clear.
    EXPECT_EQ(weather->horrorTime, 19.0f);
}

TEST_F(HorrorNightTest, RadiationAndGhostIncidents) {
    BuildScene();
    incidents->AreaRadiationGenerate();
    ASSERT_EQ(Fields(), 15);
    for (int i = 0; i < Fields(); ++i) {
        auto p = weather->areaRadiationParent->transform()->GetChild(i)->position();
        EXPECT_FLOAT_EQ(p.y, 40.0f);
        EXPECT_LE(std::abs(p.x), 350.0f);
        EXPECT_LE(std::abs(p.z), 350.0f);
    }
    incidents->GhostAttack();
    EXPECT_TRUE(incidents->IsInvoking(&EnviromentIncident::GhostAttackPlayer));
    incidents->EventBack();
    // The fields are counted a frame after EventBack, once their removal has taken effect.
    Step(1, 0.02f);
    EXPECT_EQ(Fields(), 0);
    EXPECT_FALSE(incidents->IsInvoking(&EnviromentIncident::GhostAttackPlayer));
    // Stopping ghosts that never came is harmless.
    incidents->GhostDisappear();
}

TEST_F(HorrorNightTest, ARestoredHorrorNightCountsOnAndDrawsItsIncidents5SecondsLater) {
    UseGameFile(2, true);
    engine::Prefs::SetInt("isHorrorTime_2", 1);
    engine::Prefs::SetFloat("HorrorTimeCount_2", 100.0f);
    BuildScene();
    EXPECT_TRUE(weather->isHorrorTime);
    // The restored count is already running when BuildScene returns.
    EXPECT_LT(weather->HorrorTimeCount, 100.0f);
    EXPECT_TRUE(weather->events.empty());
    StepSeconds(5.1f, 0.02f);
    EXPECT_EQ(weather->events.size(), 3u);
    EXPECT_TRUE(zombies->isStart);
    // 5.1 + 95 = 100.1 s, just past the stored 100.
    StepSeconds(95.0f, 0.02f);
    EXPECT_FALSE(weather->isHorrorTime);
}

TEST_F(HorrorNightTest, ARestoredNightWithUnderTwoSecondsLeftKeepsOnlyItsLook) {
    UseGameFile(2, true);
    engine::Prefs::SetInt("isHorrorTime_2", 1);
    // When the draw comes due at 5 s, only 1.5 s are left, so no incidents are drawn and no
    // zombies start.
    engine::Prefs::SetFloat("HorrorTimeCount_2", 6.5f);
    BuildScene();
    StepSeconds(5.1f, 0.02f);
    EXPECT_TRUE(weather->events.empty());
    EXPECT_FALSE(zombies->isStart);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    StepSeconds(2.0f, 0.02f);
    EXPECT_FALSE(weather->isHorrorTime);
}

}  // namespace
}  // namespace weathertest
