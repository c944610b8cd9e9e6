#pragma once

// The weather of the play scene. Only the fog types come out of the daily draw; the others steer
// nothing but the drift of the dryness score.
enum class WeatherType { sunny = 0, cloudy = 1, rain = 2, heavyRain = 3, lightfog = 4, heavyfog = 5 };
