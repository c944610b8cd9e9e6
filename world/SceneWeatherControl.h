#pragma once

#include "engine/Behaviour.h"

// The play scene's clock and weather.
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

    void Awake() override;
    void OnDestroy() override;
};
