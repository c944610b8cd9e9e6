#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/render/RenderSettings.h"
#include "player/NightVisionEffect.h"
#include "tests/world/WeatherFixture.h"

namespace weathertest {
namespace {

// The score is weighted by its band (below 30, 50, 80, else) into D; heavy fog and a rain start
// each come with D in 100.
TEST_F(WeatherTest, FogAndRainDrawsFollowTheWeightedScore) {
    struct Case {
        float score;
        float chance;  // D / 100, before the draw's own 1..100 range
    } cases[] = {
        {-5.0f, 0.0f},          {0.0f, 0.0f},          {29.0f, 0.3f * 29.0f}, {30.0f, 0.7f * 30.0f},
        {50.0f, 0.75f * 50.0f}, {80.0f, 0.9f * 80.0f}, {200.0f, 100.0f},
    };
    BuildScene();
    engine::Random::InitState(7);
    for (const auto& c : cases) {
        int heavy = 0, rain = 0;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) {
            weather->isRain = false;
            weather->WeatherRandom(c.score);
            heavy += weather->curWeather == WeatherType::heavyfog;
            rain += weather->isRain;
            EXPECT_TRUE(weather->curWeather == WeatherType::heavyfog ||
                        weather->curWeather == WeatherType::lightfog);
        }
        // r is drawn from 1 to 100, so a chance of D lands at (D - 1) / 99.
        const float expected = std::clamp((c.chance - 1.0f) / 99.0f, 0.0f, 1.0f);
        SCOPED_TRACE(c.score);
        EXPECT_NEAR(heavy / float(draws), expected, 0.03f);
        EXPECT_NEAR(rain / float(draws), expected, 0.03f);
    }
}

TEST_F(WeatherTest, DriftFollowsTheWeatherType) {
    struct Case {
        WeatherType type;
        float low, high;
    } cases[] = {
        {WeatherType::sunny, 0, 0},      {WeatherType::cloudy, 3, 8},
        {WeatherType::rain, -18, -10},   {WeatherType::heavyRain, -21, -15},
        {WeatherType::lightfog, 10, 15}, {WeatherType::heavyfog, -30, -15},
    };
    BuildScene();
    for (const auto& c : cases) {
        weather->dryFactor = 100.0f;
        weather->curWeather = c.type;
        weather->WeatherCalc();
        EXPECT_GE(weather->dryFactor - 100.0f, c.low);
        EXPECT_LE(weather->dryFactor - 100.0f, c.high);
    }
}

TEST_F(WeatherTest, RainDimsTheSunUnderTheCameraAndEndsByGrowingChance) {
    BuildScene();
    weather->RainCalc(1000.0f);
    ASSERT_TRUE(weather->isRain);
    EXPECT_GE(weather->rainTimeCount, 120.0f);
    EXPECT_LE(weather->rainTimeCount, 300.0f);
    // The spell's tip waits until the game has run 20 s.
    EXPECT_EQ(TipLine(), "");
    weather->WeatherColorWithType(weather->curWeather);
    Step(1, 0.02f);
    EXPECT_TRUE(weather->lightRain->activeSelf());
    EXPECT_EQ(weather->lightRain->transform()->parent(), cam->transform()->parent());
    EXPECT_EQ(weather->lightRain->transform()->localPosition(), engine::Vector3(0.0f, 20.0f, 3.0f));
    EXPECT_FLOAT_EQ(weather->RainIntensity, 0.03f);

    motor->UnderWater = true;
    Step(1, 0.02f);
    EXPECT_FALSE(weather->lightRain->activeSelf());
    EXPECT_FLOAT_EQ(weather->RainIntensity, 0.03f);
    motor->UnderWater = false;
    Step(1, 0.02f);
    EXPECT_TRUE(weather->lightRain->activeSelf());

    // Each spell check adds 20 % to the chance of ending; the fifth always ends it.
    int checks = 0;
    while (weather->isRain && checks < 5) {
        weather->rainTimeCount = 0.01f;
        weather->rainTime = 0.0f;
        Step(1, 0.02f);
        ++checks;
        if (weather->isRain) {
            EXPECT_FLOAT_EQ(weather->RainFactor, 20.0f * checks);
        }
    }
    EXPECT_FALSE(weather->isRain);
    EXPECT_FLOAT_EQ(weather->RainFactor, 20.0f * checks * 0.4f);
    EXPECT_FLOAT_EQ(weather->RainIntensity, 1.0f);
    EXPECT_FALSE(weather->lightRain->activeSelf());
}

// The goggles own the ambient light while they are on; off, the weather blends it again.
TEST_F(WeatherTest, AmbientLightWaitsWhileNightVisionIsOn) {
    BuildScene();
    auto* goggles = cam->gameObject()->AddComponent<NightVisionEffect>();
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    engine::RenderSettings::ambientLight = white;
    StepSeconds(2.0f, 0.02f);
    EXPECT_EQ(engine::RenderSettings::ambientLight, white);
    goggles->SetEnabled(false);
    StepSeconds(2.0f, 0.02f);
    EXPECT_NE(engine::RenderSettings::ambientLight, white);
}

}  // namespace
}  // namespace weathertest
