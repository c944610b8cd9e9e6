/*
 * Advances the game clock each frame and derives light, fog, sky, weather, rain and horror nights
 * from it. The hour picks one of seven steps; StepChange copies that step's values into the _Temp
 * targets, and BlendLighting moves the live values towards them over the following frames. Dawn
 * and Nightfall both redraw the weather, and Dawn also sets the hour of a horror night. Start must
 * build the step lists before it reads the clock, and Save writes the keys that InitClock reads
 * back.
 */
#include "world/SceneWeatherControl.h"

#include <cmath>

#include "creatures/ZombieIncident.h"
#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/UserDataControl.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/NoiseAndGrain.h"
#include "engine/render/RenderSettings.h"
#include "player/CharacterMotor.h"
#include "player/NightVisionEffect.h"
#include "ui/UIGameDirector.h"
#include "world/EnviromentIncident.h"
#include "world/EnviromentSoundManager.h"

namespace {

using engine::Color;

// Scales channels from 0-255 to 0-1 with full alpha, so 255 becomes 1.0 and 125 about 0.49.
constexpr Color Rgb(float r, float g, float b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// The values of one day part.
struct DayPart {
    Color light, fog, ambient;
    // True clears the camera to the skybox, false to a plain colour that follows the fog.
    bool sky;
    // lightDirection is the light's x Euler angle; lightIntensity is the value without rain, which
    // RainIntensity scales down.
    float lightIntensity, fogIntensity, lightDirection, farClip;
};

// Steps 0 to 6: 23-01, 01-04, 04-07, 07-10, 10-17, 17-19, 19-23.
const DayPart kDayParts[7] = {
    {Rgb(181, 255, 248), Rgb(8, 13, 14), Rgb(0, 0, 0), false, 0.3f, 0.05f, 0.0f, 100.0f},
    {Rgb(181, 255, 248), Rgb(19, 30, 33), Rgb(30, 30, 30), false, 0.3f, 0.07f, 0.0f, 100.0f},
    {Rgb(181, 255, 248), Rgb(39, 61, 69), Rgb(37, 37, 37), false, 0.8f, 0.07f, 0.0f, 100.0f},
    {Rgb(255, 248, 165), Rgb(249, 255, 195), Rgb(101, 101, 101), true, 1.0f, 0.01f, 15.0f, 200.0f},
    {Rgb(255, 248, 165), Rgb(92, 107, 129), Rgb(125, 125, 125), true, 1.0f, 0.01f, 70.0f, 200.0f},
    {Rgb(255, 131, 0), Rgb(125, 80, 0), Rgb(80, 80, 80), false, 1.5f, 0.03f, 150.0f, 200.0f},
    {Rgb(181, 255, 248), Rgb(39, 61, 69), Rgb(30, 30, 30), false, 0.3f, 0.07f, 0.0f, 100.0f},
};

// Stands in for the step's own fog density as long as a horror night runs.
constexpr float kHorrorFogDensity = 0.07f;
// Length of a horror night in seconds of frame time, not in game hours.
constexpr float kHorrorSeconds = 240.0f;

// Called each frame with rate * dt, this covers a share of the remaining gap, so a value moves
// fast at first and slows near its target.
float Blend(float value, float target, float fraction) {
    return engine::Math::Lerp(value, target, fraction);
}

EnviromentSoundManager* Sounds() {
    return EnviromentSoundManager::mInstance;
}

}  // namespace

void SceneWeatherControl::Awake() {
    mInstance = this;
}

void SceneWeatherControl::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// Gives each save slot its own entries: with index 2, "CurDay_" becomes "CurDay_2". Without user
// data, slot 0 is used.
std::string SceneWeatherControl::Key(const std::string& name) {
    int index = UserDataControl::mInstance ? UserDataControl::mInstance->mGameSystem.currentindex() : 0;
    return name + std::to_string(index);
}

void SceneWeatherControl::Start() {
    cam = engine::Camera::main();
    if (auto* player = engine::GameObject::FindWithTag("Player"))
        mCharacterMotor = player->GetComponent<CharacterMotor>();
    engine::RenderSettings::ambientIntensity = 1.0f;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Exponential;
    // InitClock indexes these lists, directly for a new game and through ChooseStep(0) after
    // midnight, so they must be filled first. The camera and motor are also looked up before it
    // because StepChange uses them.
    BuildStepLists();
    InitClock();
}

void SceneWeatherControl::BuildStepLists() {
    // Emptying the lists first keeps index and step number equal if this runs again; otherwise a
    // second set would be appended.
    Light_Color.clear();
    Fog_Color.clear();
    Ambient_Color.clear();
    Sky_Used.clear();
    LightIntensity.clear();
    FogIntensity.clear();
    LightDirection.clear();
    farClipPlane.clear();
    for (const auto& part : kDayParts) {
        Light_Color.push_back(part.light);
        Fog_Color.push_back(part.fog);
        Ambient_Color.push_back(part.ambient);
        Sky_Used.push_back(part.sky);
        LightIntensity.push_back(part.lightIntensity);
        FogIntensity.push_back(part.fogIntensity);
        LightDirection.push_back(part.lightDirection);
        farClipPlane.push_back(part.farClip);
    }
}

void SceneWeatherControl::InitClock() {
    using engine::Prefs;
    // A new game returns before any stored value is read, so entries left under the same slot have
    // no effect. Ambient light and fog density start at the morning values of step 3 instead of
    // blending up to them.
    if (GameDataKit::CheckIfNewGame()) {
        Current_Time = CURRENT_TIME;
        dryFactor = 0.0f;
        engine::RenderSettings::fogColor = Fog_Color[3];
        engine::RenderSettings::ambientLight = Ambient_Color[3];
        engine::RenderSettings::fogDensity = FogIntensity[3];
        return;
    }
    Current_Day = Prefs::GetInt(Key("CurDay_"), 0);
    Current_Time = Prefs::GetFloat(Key("CurTime_"), 0.0f);
    dryFactor = Prefs::GetFloat(Key("DryFactor_"), 0.0f);
    isDay = Prefs::GetInt(Key("isDay_"), 0) == 1;
    isRain = Prefs::GetInt(Key("isRain_"), 0) == 1;
    horrorTime = Prefs::GetFloat(Key("horrorTime_"), 0.0f);
    HorrorTimeCount = Prefs::GetFloat(Key("HorrorTimeCount_"), kHorrorSeconds);
    cold_night = Prefs::GetInt(Key("cold_night_"), 0);
    // A damaged clock entry (outside the day, or not a number) would never reach a day part again.
    if (!(Current_Time >= 0.0f && Current_Time < 24.0f)) {
        engine::Log::Warning("Clock: stored time {} is not an hour of the day; the day starts at 00:00",
                             Current_Time);
        Current_Time = 0.0f;
    }
    // Nightfall runs only when isDay turns false, which has already happened in a save made at
    // night, so the zombies are told here.
    if (!isDay && ZombieIncident::mInstance) ZombieIncident::mInstance->InTheNight();
    if (auto* sounds = Sounds()) {
        // The other sound calls come at changes of day part, so the sound for the loaded hour is
        // started here. Both 05:00 and 23:30 give deep night.
        if (Current_Time > 7.0f && Current_Time < 19.0f)
            sounds->Day();
        else if (Current_Time >= 19.0f && Current_Time < 23.0f)
            sounds->Night();
        else
            sounds->DeepNight();
    }
    // Between midnight and 01:00 no range chooses a step; the night's own one is shown at once.
    if (Current_Time <= 1.0f) ChooseStep(0);
    // The flag is set at once, so the countdown and the horror fog colour resume with the first
    // Update. The events follow five seconds later and are drawn afresh, since the earlier choice
    // is not stored.
    if (Prefs::GetInt(Key("isHorrorTime_"), 0) == 1) {
        isHorrorTime = true;
        Invoke(&SceneWeatherControl::HorrorEvent, 5.0f);
    }
}

// Keys and value types must match those in InitClock. The current step is left out because
// AdvanceClock finds it again from the hour.
void SceneWeatherControl::Save() {
    using engine::Prefs;
    Prefs::SetInt(Key("CurDay_"), Current_Day);
    Prefs::SetFloat(Key("CurTime_"), Current_Time);
    Prefs::SetFloat(Key("DryFactor_"), dryFactor);
    Prefs::SetInt(Key("isDay_"), isDay ? 1 : 0);
    Prefs::SetInt(Key("isRain_"), isRain ? 1 : 0);
    Prefs::SetFloat(Key("horrorTime_"), horrorTime);
    Prefs::SetInt(Key("isHorrorTime_"), isHorrorTime ? 1 : 0);
    Prefs::SetFloat(Key("HorrorTimeCount_"), HorrorTimeCount);
    Prefs::SetInt(Key("cold_night_"), cold_night);
}

void SceneWeatherControl::Update() {
    const float dt = engine::Time::deltaTime;
    // HorrorChecks compares the hour before and after the advance to see which hours were passed.
    const float previous = Current_Time;
    // Current_Time is in hours, so SPEED * 0.02 is hours per second: a SPEED of 1 would make an
    // hour last 50 seconds.
    Current_Time += SPEED * 0.02f * dt;
    // The order matters: the clock sets the targets, the blend moves towards them, and
    // ApplyFogColor then shows the blended colour. HorrorChecks needs the day and hour already
    // advanced.
    AdvanceClock();
    BlendLighting(dt);
    HorrorChecks(previous);
    ApplyFogColor();
    RainUpdate();
    HorrorTimeUpdate();
}

void SceneWeatherControl::ChooseStep(int step) {
    // AdvanceClock asks for the same step every frame; only a change may reach StepChange.
    if (curStep == step) return;
    curStep = step;
    StepChange(step);
}

// Each range is open below and closed above, so exactly 10 still belongs to the morning.
void SceneWeatherControl::AdvanceClock() {
    const float t = Current_Time;
    // The excess is dropped, so 24.01 becomes 0.0. No step is chosen from midnight to 01:00, and
    // step 0, set after 23:00, stays in force.
    if (t >= 24.0f) {
        Current_Time = 0.0f;
        Current_Day += 1;
    } else if (t > 23.0f) {
        // isDay makes this run once, in the first frame past 23:00; Dawn is guarded the same way
        // after 07:00.
        if (isDay) Nightfall();
        ChooseStep(0);
    } else if (t > 1.0f && t <= 4.0f) {
        ChooseStep(1);
    } else if (t > 4.0f && t <= 7.0f) {
        ChooseStep(2);
    } else if (t > 7.0f && t <= 10.0f) {
        if (!isDay) Dawn();
        ChooseStep(3);
    } else if (t > 10.0f && t <= 17.0f) {
        ChooseStep(4);
    } else if (t > 17.0f && t <= 19.0f) {
        ChooseStep(5);
    } else if (t > 19.0f && t <= 23.0f) {
        // Written out instead of calling ChooseStep because the night sound must also start only
        // on the change.
        if (curStep != 6) {
            curStep = 6;
            StepChange(6);
            if (auto* sounds = Sounds()) sounds->Night();
        }
    }
}

void SceneWeatherControl::Nightfall() {
    isDay = false;
    WeatherCalc();
    // The integer upper bound is exclusive, as the draw in HorrorEvent also relies on, so this
    // gives 0 or 1.
    cold_night = engine::Random::Range(0, 2);
    ShowTip(20101);
    if (auto* sounds = Sounds()) sounds->DeepNight();
    if (ZombieIncident::mInstance) ZombieIncident::mInstance->InTheNight();
}

void SceneWeatherControl::Dawn() {
    WeatherCalc();
    isDay = true;
    if (auto* sounds = Sounds()) sounds->Day();
    // Scheduling at dawn sets the hour well before 18:00, the earliest it can be.
    HorrorSchedule();
}

// Light, fog, ambient and far plane only get new targets here; the clear flags, skybox and shadow
// strength change at once.
void SceneWeatherControl::StepChange(int step) {
    Light_Color_Temp = Light_Color[step];
    Fog_Color_Temp = Fog_Color[step];
    Ambient_Color_Temp = Ambient_Color[step];
    Sky_Used_Temp = Sky_Used[step];
    LightIntensity_Temp = LightIntensity[step];
    farClipPlane_Temp = farClipPlane[step];
    LightDirection_Temp = LightDirection[step];
    // A step that changes during a horror night must not thin the fog; HorrTimeStop restores the
    // step's density.
    FogIntensity_Temp = isHorrorTime ? kHorrorFogDensity : FogIntensity[step];
    if (Sky_Used_Temp) {
        // Under water or in a horror night the plain fog colour stays as background, though the
        // skybox material is still swapped below for later.
        if (!UnderWater() && !isHorrorTime) ClearToSky();
        if (step == 4) {
            engine::RenderSettings::skybox = skyMaterial_1017;
            // RainIntensity is 1 in dry weather and 0.03 in rain, so the shadow strength is 0.8 or
            // 0.024.
            if (light) light->shadowStrength = 0.8f * RainIntensity;
        } else if (step == 3) {
            engine::RenderSettings::skybox = skyMaterial_0710;
            if (light) light->shadowStrength = 0.5f * RainIntensity;
        }
    } else {
        ClearToColor();
        // Dusk, step 5, keeps clearer shadows than the night steps.
        if (light) light->shadowStrength = RainIntensity * (step == 5 ? 0.5f : 0.1f);
    }
}

void SceneWeatherControl::BlendLighting(float dt) {
    const Color fogTarget = isHorrorTime ? Fog_Baodong : Fog_Color_Temp;
    // The colour is blended in its own variable, so the water colour written by ApplyFogColor does
    // not disturb it and the right shade is ready on surfacing.
    tmpFogColor = engine::Math::LerpColor(tmpFogColor, fogTarget, 0.1f * dt);
    if (light) {
        light->color = engine::Math::LerpColor(light->color, Light_Color_Temp, 0.1f * dt);
        // At 60 frames per second, 0.3 * dt closes 0.5% of the gap per frame. In rain a step
        // intensity of 1.0 becomes a target of 0.03.
        light->intensity = Blend(light->intensity, LightIntensity_Temp * RainIntensity, 0.3f * dt);
    }
    // With night vision on, the ambient light is left as it is, and blending resumes from there
    // afterwards.
    if (!NightVisionOn())
        engine::RenderSettings::ambientLight =
            engine::Math::LerpColor(engine::RenderSettings::ambientLight, Ambient_Color_Temp, 0.1f * dt);
    // The fog density is likewise left alone under water.
    if (!UnderWater())
        engine::RenderSettings::fogDensity =
            Blend(engine::RenderSettings::fogDensity, FogIntensity_Temp, 0.1f * dt);
    // The blend only nears its target, so it stops within 0.1 of it. Going from 15 to 70, the
    // first frame of 1/60 second turns the light by 55 * 0.2 / 60, about 0.18.
    if (std::abs(LightDirection_T - LightDirection_Temp) > 0.1f) {
        LightDirection_T = Blend(LightDirection_T, LightDirection_Temp, 0.2f * dt);
        if (light) light->transform()->SetLocalEulerAngles({LightDirection_T, 270.0f, 0.0f});
    }
    if (cam && std::abs(cam->farClipPlane - farClipPlane_Temp) > 0.1f)
        cam->farClipPlane = Blend(cam->farClipPlane, farClipPlane_Temp, 0.6f * dt);
}

void SceneWeatherControl::ApplyFogColor() {
    if (UnderWater()) {
        // Uses the hour and not isDay, which stays true until 23:00: at 20:00 the water already
        // has its night colour.
        const bool day = Current_Time > 7.0f && Current_Time < 19.0f;
        const Color water = day ? waterColor_Day : waterColor_Night;
        engine::RenderSettings::fogColor = water;
        if (cam) cam->backgroundColor = water;
        return;
    }
    if (engine::RenderSettings::fogColor != tmpFogColor) engine::RenderSettings::fogColor = tmpFogColor;
    // The background follows the fog, so with a plain-colour clear, distant objects fade into it
    // without an edge.
    if (cam && cam->backgroundColor != tmpFogColor) cam->backgroundColor = tmpFogColor;
}

bool SceneWeatherControl::UnderWater() const {
    // Without a player or motor the scene counts as above water.
    return mCharacterMotor && mCharacterMotor->UnderWater;
}

bool SceneWeatherControl::NightVisionOn() const {
    // A component that is present but disabled counts as off.
    auto* effect = cam ? cam->GetComponent<NightVisionEffect>() : nullptr;
    return effect && effect->enabled();
}

void SceneWeatherControl::ClearToSky() {
    if (cam) cam->clearFlags = engine::CameraClearFlags::Skybox;
}

void SceneWeatherControl::ClearToColor() {
    if (cam) cam->clearFlags = engine::CameraClearFlags::SolidColor;
}

void SceneWeatherControl::ShowTip(int textId) {
    if (UIGameDirector::mInstance)
        UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(textId));
}

// --- Weather -------------------------------------------------------------------------------------

void SceneWeatherControl::WeatherCalc() {
    using engine::Random;
    // Adjusts dryFactor by the weather that is ending, then draws the next. Despite its name, a
    // higher dryFactor makes rain and heavy fog likelier. Light fog raises it and heavy fog lowers
    // it, so the two tend to alternate.
    switch (curWeather) {
        case WeatherType::sunny:
            break;
        case WeatherType::cloudy:
            dryFactor += Random::Range(3.0f, 8.0f);
            break;
        case WeatherType::rain:
            dryFactor -= Random::Range(10.0f, 18.0f);
            break;
        case WeatherType::heavyRain:
            dryFactor -= Random::Range(15.0f, 21.0f);
            break;
        case WeatherType::lightfog:
            dryFactor += Random::Range(10.0f, 15.0f);
            break;
        case WeatherType::heavyfog:
            dryFactor -= Random::Range(15.0f, 30.0f);
            break;
    }
    WeatherRandom(dryFactor);
}

void SceneWeatherControl::WeatherRandom(float F) {
    // The weight rises in bands, so the result jumps at their edges: 29 gives 8.7, 30 gives 21, 50
    // gives 37.5 and 80 gives 72.
    const float a = F < 30.0f ? 0.3f : F < 50.0f ? 0.7f : F < 80.0f ? 0.75f : 0.9f;
    const float D = a * F;
    // D acts roughly as a percentage: 21 gives heavy fog in about one draw of five. At 1 or below,
    // which includes a negative dryFactor, it is light fog.
    curWeather = engine::Random::Range(1.0f, 100.0f) < D ? WeatherType::heavyfog : WeatherType::lightfog;
    RainCalc(D);
    WeatherColorWithType(curWeather);
}

void SceneWeatherControl::RainCalc(float dry) {
    // A separate draw from the fog's, so rain can come with either fog. A failed draw leaves rain
    // that is already falling alone.
    if (!(dry > engine::Random::Range(1.0f, 100.0f))) return;
    isRain = true;
    // Seconds until the first check whether the rain stops, not the length of the rain.
    rainTimeCount = engine::Random::Range(120.0f, 300.0f);
    if (lightRain) {
        lightRain->transform()->SetLocalPosition({0.0f, 10.0f, 3.0f});
        lightRain->SetActive(true);
    }
    // No tip appears in the first 20 seconds after startup.
    if (engine::Time::realtimeSinceStartup > 20.0) ShowTip(20104);
}

void SceneWeatherControl::RainUpdate() {
    if (!isRain) return;
    // Under water only the rain object is hidden; isRain stays set and the timer below runs on.
    if (UnderWater()) {
        if (lightRain && lightRain->activeSelf()) lightRain->SetActive(false);
    } else if (lightRain && !lightRain->activeSelf()) {
        // Reached when it should rain but the object is off, as after surfacing, loading a rainy
        // save or a call of WeatherColorWithType. The object is hung beside the camera so that it
        // follows the player's view.
        if (cam) {
            if (auto* parent = cam->transform()->parent()) lightRain->transform()->SetParent(parent, false);
        }
        lightRain->transform()->SetLocalPosition({0.0f, 20.0f, 3.0f});
        lightRain->SetActive(true);
        // Lowers the light's target to 3%; BlendLighting dims it gradually.
        RainIntensity = 0.03f;
    }
    rainTime += engine::Time::deltaTime;
    if (rainTime > rainTimeCount) {
        rainTime = 0.0f;
        // Each check makes stopping likelier. Starting from 0, RainFactor is 20, 40, 60, 80 and
        // then 100, so the rain ends by about the fifth check.
        RainFactor += 20.0f;
        rainTimeCount = engine::Random::Range(120.0f, 300.0f);
        if (engine::Random::Range(1.0f, 100.0f) < RainFactor) RainStop();
    }
}

void SceneWeatherControl::RainStop() {
    if (lightRain) lightRain->SetActive(false);
    isRain = false;
    // Part of the factor carries over: rain that stops at 60 leaves 24, and the next one has 44 at
    // its first check.
    RainFactor *= 0.4f;
    RainIntensity = 1.0f;
}

void SceneWeatherControl::WeatherColorWithType(WeatherType W) {
    // Sets the object by weather type alone. If isRain is set, RainUpdate turns it on again later
    // in the same frame unless the player is under water.
    if (!lightRain) return;
    lightRain->SetActive(W == WeatherType::rain || W == WeatherType::heavyRain);
}

// --- Horror nights -------------------------------------------------------------------------------

void SceneWeatherControl::HorrorSchedule() {
    // horror_Circle must not be zero. With a value of 5, day 5 gets an hour and day 6 clears it;
    // day 0 is left out.
    const int d = Current_Day, m = d % horror_Circle;
    // The event starts one hour after this, at 22.9 at the latest, so warning and start both fall
    // before 23:00 on the same day.
    if (m == 0 && d != 0) horrorTime = engine::Random::Range(18.0f, 21.9f);
    if (m == 1 && d >= 2) horrorTime = 0.0f;
}

// The warning and the start each fire in the one frame in which the clock moves past their hour.
void SceneWeatherControl::HorrorChecks(float previous) {
    const int d = Current_Day;
    // A horrorTime of 0 means that none is scheduled.
    if (d == 0 || d % horror_Circle != 0 || horrorTime == 0.0f) return;
    const float now = Current_Time;
    // Taking the lower end in and leaving the upper out counts an hour once even if a frame lands
    // exactly on it: 19.4 to 19.5 does not pass 19.5, the next frame does.
    auto passes = [&](float hour) { return previous <= hour && now > hour; };
    if (passes(horrorTime)) {
        ShowTip(20102);
        SetScreenNoise(true);
        Invoke(&SceneWeatherControl::ScreenNoiseStop, 2.0f);
    }
    // A horror night that is already running must not be started again.
    if (passes(horrorTime + 1.0f) && !isHorrorTime) {
        isHorrorTime = true;
        HorrorEvent();
    }
}

void SceneWeatherControl::HorrorEvent() {
    ClearToColor();
    // The current step set its own density before the flag was raised, so the target is replaced
    // here.
    FogIntensity_Temp = kHorrorFogDensity;
    // With under two seconds left, only the fog and background are set and no events are drawn.
    if (HorrorTimeCount < 2.0f) return;
    if (ZombieIncident::mInstance) ZombieIncident::mInstance->StartEvent();
    events = {1, 2, 3, 4, 5, 6};
    // Removing three of the six leaves three different events, run in ascending order. The size is
    // read anew each pass because the list shrinks: removing positions 0, 4 and 1 leaves 2, 4 and
    // 5.
    for (int i = 0; i < 3; ++i)
        events.erase(events.begin() + engine::Random::Range(0, static_cast<int>(events.size())));
    auto* zombies = ZombieIncident::mInstance;
    auto* environment = EnviromentIncident::mInstance;
    // An event whose manager is absent is passed over without a substitute.
    for (int e : events) {
        switch (e) {
            case 1:
                if (zombies) zombies->AttackMan();
                break;
            case 2:
                if (zombies) zombies->MoreRefresh();
                break;
            case 3:
                if (zombies) zombies->AnimalAttack();
                break;
            case 4:
                if (environment) environment->AreaRadiationGenerate();
                break;
            case 5:
                if (zombies) zombies->SeeFarther();
                break;
            case 6:
                if (environment) environment->GhostAttack();
                break;
        }
    }
}

void SceneWeatherControl::HorrorTimeUpdate() {
    if (!isHorrorTime) return;
    // Counts down only during a horror night; the rest is saved, so a reload does not start the
    // full time again.
    HorrorTimeCount -= engine::Time::deltaTime;
    if (HorrorTimeCount <= 0.0f) HorrTimeStop();
}

void SceneWeatherControl::HorrTimeStop() {
    // curStep is negative until a step has been chosen and must not index the lists.
    const bool sky = curStep >= 0 && Sky_Used[curStep];
    if (!sky)
        ClearToColor();
    else if (!UnderWater())
        ClearToSky();
    if (curStep >= 0) FogIntensity_Temp = FogIntensity[curStep];
    isHorrorTime = false;
    // Refilled here for the next horror night, since HorrorChecks does not set it.
    HorrorTimeCount = kHorrorSeconds;
    ShowTip(20103);
    // Both managers are told to go back, whichever events were drawn.
    if (ZombieIncident::mInstance) ZombieIncident::mInstance->EventBack();
    if (EnviromentIncident::mInstance) EnviromentIncident::mInstance->EventBack();
}

// Invoke takes a member function without arguments, so switching the noise off needs its own
// method.
void SceneWeatherControl::ScreenNoiseStop() {
    SetScreenNoise(false);
}

void SceneWeatherControl::SetScreenNoise(bool on) {
    // Without a camera or its noise component the warning is only the text tip.
    if (!cam) return;
    if (auto* noise = cam->GetComponent<engine::NoiseAndGrain>()) noise->SetEnabled(on);
}
