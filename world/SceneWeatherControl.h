#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "world/WeatherType.h"

class CharacterMotor;

// The play scene's clock and sky: the time of day and the day counter, the seven day parts and
// their lighting, nightfall and dawn, the weather (fog drift and rain) and the horror nights.
// Every other part reads the time of day here.
class SceneWeatherControl : public engine::Behaviour {
public:
    static inline SceneWeatherControl* mInstance = nullptr;

    // Settings; the scene may give them other values.
    float CURRENT_TIME = 7.0f;
    // Game hours gained per second of frame time are SPEED * 0.02: with 2 a day lasts 600 s.
    float SPEED = 2.0f;

    float Current_Time = 0.0f;
    int Current_Day = 0;
    bool isDay = false;
    // Drawn at each nightfall; 0 marks a cold night.
    int cold_night = 0;
    // 1 while the player stands at a burning campfire.
    int closeCampfire = 0;
    int curStep = -1;
    engine::Ref<engine::Light> light;
    std::shared_ptr<engine::Material> skyMaterial_0710, skyMaterial_1017;

    // The day parts, indexed by step.
    std::vector<engine::Color> Light_Color, Fog_Color, Ambient_Color;
    std::vector<bool> Sky_Used;
    std::vector<float> LightIntensity, FogIntensity, LightDirection, farClipPlane;

    // What the lighting blends towards; loaded by StepChange.
    engine::Color Light_Color_Temp{1, 1, 1, 1}, Fog_Color_Temp{1, 1, 1, 1}, Ambient_Color_Temp{0, 0, 0, 1};
    bool Sky_Used_Temp = false;
    float LightIntensity_Temp = 1.0f, FogIntensity_Temp = 0.01f, LightDirection_Temp = 15.0f,
          farClipPlane_Temp = 200.0f;

    // Weather.
    float dryFactor = 0.0f;
    WeatherType curWeather = WeatherType::lightfog;
    bool isRain = false;
    engine::Ref<engine::GameObject> lightRain;
    float RainIntensity = 1.0f;
    float rainTime = 0.0f;
    float rainTimeCount = 180.0f;
    float RainFactor = 0.0f;

    // Horror nights.
    static constexpr int horror_Circle = 3;
    float horrorTime = 0.0f;
    bool isHorrorTime = false;
    float HorrorTimeCount = 240.0f;
    engine::Color Fog_Baodong{3.0f / 255.0f, 85.0f / 255.0f, 3.0f / 255.0f, 1.0f};
    std::vector<int> events;
    engine::Ref<engine::GameObject> areaRadiationParent;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Writes the clock and weather entries of the current game file.
    void Save();
    void StepChange(int step);

    void WeatherCalc();
    void WeatherRandom(float F);
    void RainCalc(float dry);
    void RainUpdate();
    void RainStop();
    void WeatherColorWithType(WeatherType W);

    void HorrorEvent();
    void HorrorTimeUpdate();
    void HorrTimeStop();
    void ScreenNoiseStop();

    // The key of one stored entry for the current game file.
    static std::string Key(const std::string& name);
    // Where the radiation fogs are put; none when the scene has no holder.
    engine::Transform* AreaRadiationParent() const;

private:
    void BuildStepLists();
    void InitClock();
    void ChooseStep(int step);
    void AdvanceClock();
    void Nightfall();
    void Dawn();
    void HorrorSchedule();
    void HorrorChecks(float previous);
    void BlendLighting(float dt);
    void ApplyFogColor();
    void SetScreenNoise(bool on);
    bool UnderWater() const;
    bool NightVisionOn() const;
    void ClearToSky();
    void ClearToColor();
    static void ShowTip(int textId);

    engine::Ref<engine::Camera> cam;
    engine::Ref<CharacterMotor> mCharacterMotor;
    float LightDirection_T = 15.0f;
    engine::Color tmpFogColor{39.0f / 255.0f, 61.0f / 255.0f, 69.0f / 255.0f, 1.0f};
    engine::Color waterColor_Day{0.075555556f, 93.0f / 255.0f, 146.0f / 255.0f, 1.0f};
    engine::Color waterColor_Night{10.0f / 255.0f, 30.0f / 255.0f, 45.0f / 255.0f, 1.0f};
};
