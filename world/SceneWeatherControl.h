#pragma once

#include "engine/Behaviour.h"

// The play scene's clock and weather.
// Filled in later: the day clock, nightfall, rain and the sky.
class SceneWeatherControl : public engine::Behaviour {
public:
    static inline SceneWeatherControl* mInstance = nullptr;

    // Days passed, one more at each midnight.
    int Current_Day = 0;
    bool isDay = false;
    // Drawn at each nightfall; 0 marks a cold night.
    int cold_night = 0;
    // 1 while the player stands at a burning campfire.
    int closeCampfire = 0;
    bool isRain = false;
    // Filled in later: the day parts blend these. The fog density the weather wants, whether the
    // camera shows the sky, and whether a horror night owns the camera's look.
    float FogIntensity_Temp = 0.01f;
    bool Sky_Used_Temp = true;
    bool isHorrorTime = false;

    void Awake() override;
    void OnDestroy() override;
};
