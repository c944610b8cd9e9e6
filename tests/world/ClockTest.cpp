#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderSettings.h"
#include "tests/world/WeatherFixture.h"

namespace weathertest {
namespace {

TEST_F(WeatherTest, ClockValuesChooseTheirDayPartAndEvent) {
    struct Case {
        float time;
        bool isDayBefore;
        float speed;
        int stepAfter;
        bool isDayAfter;
        int dayAfter;
        const char* tip;
        const char* ambient;
    } cases[] = {
        // Ranges are closed above: exactly 10 is still morning.
        {10.0f, true, 0.0f, 3, true, 0, "", ""},
        {10.01f, true, 2.0f, 4, true, 0, "", ""},
        // Nightfall happens only once the day flag is set.
        {23.01f, true, 2.0f, 0, false, 0, "20101", "deep"},
        {23.01f, false, 2.0f, 0, false, 0, "", ""},
        // 24 or more wraps to exactly 0 and chooses nothing in that frame.
        {23.9999f, false, 2.0f, 5, false, 1, "", ""},
        // Between midnight and 01:00 the last step stays.
        {0.5f, false, 2.0f, 5, false, 0, "", ""},
        {7.5f, false, 2.0f, 3, true, 0, "", "day"},
        {19.5f, true, 2.0f, 6, true, 0, "", "night"},
    };
    BuildScene();
    for (const auto& c : cases) {
        weather->Current_Day = 0;
        weather->curStep = 5;
        weather->StepChange(5);
        weather->isDay = c.isDayBefore;
        weather->SPEED = c.speed;
        weather->Current_Time = c.time;
        hud->DeactiveTipInGame();
        sounds->sound_Day->SetActive(false);
        sounds->sound_Night->SetActive(false);
        sounds->sound_DeepNight->SetActive(false);
        Step(1, 0.02f);
        SCOPED_TRACE(c.time);
        EXPECT_EQ(weather->curStep, c.stepAfter);
        EXPECT_EQ(weather->isDay, c.isDayAfter);
        EXPECT_EQ(weather->Current_Day, c.dayAfter);
        EXPECT_NE(TipLine().find(c.tip), std::string::npos) << TipLine();
        if (*c.tip == '\0') {
            EXPECT_EQ(TipLine(), "");
        }
        EXPECT_EQ(AmbientSet(), c.ambient);
    }
}

TEST_F(WeatherTest, WrapGivesExactlyMidnight) {
    BuildScene();
    weather->Current_Time = 23.9999f;
    Step(1, 0.02f);
    EXPECT_EQ(weather->Current_Time, 0.0f);
    EXPECT_EQ(weather->Current_Day, 1);
}

// A new game starts at 07:00 of day 0 and runs its dawn in the first frame; a day at speed 2 is
// 600 s, each game hour 25 s.
TEST_F(WeatherTest, AWholeDayAtDefaultSpeedRunsItsEventsInOrder) {
    BuildScene();
    struct Change {
        int step;
        bool isDay;
        int day;
        float at;
    };
    std::vector<Change> changes;
    float seconds = 0.0f;
    int lastStep = -2;
    bool lastDay = false;
    for (int frame = 0; frame < 30050; ++frame) {
        if (weather->curStep != lastStep || weather->isDay != lastDay) {
            changes.push_back({weather->curStep, weather->isDay, weather->Current_Day, seconds});
            lastStep = weather->curStep;
            lastDay = weather->isDay;
        }
        Step(1, 0.02f);
        seconds = (frame + 1) * 0.02f;
    }
    const std::vector<std::pair<int, bool>> expected = {{3, true},  {4, true},  {5, true},  {6, true},
                                                        {0, false}, {1, false}, {2, false}, {3, true}};
    ASSERT_EQ(changes.size(), expected.size());
    const float at[] = {0.0f, 75.0f, 250.0f, 300.0f, 400.0f, 450.0f, 525.0f, 600.0f};
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].step, expected[i].first);
        EXPECT_EQ(changes[i].isDay, expected[i].second);
        // The clock sums single-precision steps, so it drifts by a few frames over a day.
        EXPECT_NEAR(changes[i].at, at[i], 0.3f);
    }
    EXPECT_EQ(changes[5].day, 1);
    EXPECT_EQ(weather->Current_Day, 1);
    EXPECT_NEAR(weather->Current_Time, 7.0f, 0.05f);
    // The lighting blends towards the morning step it has chosen again.
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Exponential);
}

TEST_F(WeatherTest, UnderWaterTheFogTakesTheWaterColourAndStopsBlending) {
    BuildScene();
    weather->Current_Time = 12.0f;
    Step(1, 0.02f);
    motor->UnderWater = true;
    const float density = engine::RenderSettings::fogDensity;
    Step(10, 0.02f);
    EXPECT_EQ(engine::RenderSettings::fogDensity, density);
    EXPECT_NEAR(engine::RenderSettings::fogColor.b, 146.0f / 255.0f, 1e-5f);
    EXPECT_EQ(cam->backgroundColor, engine::RenderSettings::fogColor);
    weather->Current_Time = 20.0f;
    Step(1, 0.02f);
    EXPECT_NEAR(engine::RenderSettings::fogColor.b, 45.0f / 255.0f, 1e-5f);
    motor->UnderWater = false;
    Step(1, 0.02f);
    EXPECT_GT(std::abs(engine::RenderSettings::fogColor.b - 45.0f / 255.0f), 0.01f);
    EXPECT_EQ(cam->backgroundColor, engine::RenderSettings::fogColor);
}

}  // namespace
}  // namespace weathertest
