#pragma once

#include "engine/Behaviour.h"

// The play scene's clock and weather.
class SceneWeatherControl : public engine::Behaviour {
public:
    static inline SceneWeatherControl* mInstance = nullptr;

    bool isDay = false;
    // Drawn at each nightfall; 0 marks a cold night.
    int cold_night = 0;
    // 1 while the player stands at a burning campfire.
    int closeCampfire = 0;
    bool isRain = false;

    void Awake() override;
    // Stores the clock and weather entries of the current game file.
    // Filled in later: the clock and weather fields and their keys.
    void Save() {}
    void OnDestroy() override;
};
