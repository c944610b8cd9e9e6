/*
 * Builds the surroundings that change with time: ambient loops, sun and skies, rain, the refresh
 * panel and the water's behaviour. Each builder creates a manager component and hands it the
 * objects it will switch. The loops, the rain and the panel all start inactive, waiting for their
 * managers. The world must already exist, because the radiation parent and the water volumes are
 * found by name and tag rather than created here.
 */
#include "content/scenes/playerinfo/Weather.h"

#include <memory>

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "ui/RefreshPanelFadeIn.h"
#include "world/EnviromentIncident.h"
#include "world/EnviromentSoundManager.h"
#include "world/SceneWeatherControl.h"
#include "world/TerrainManager.h"
#include "world/UIRefreshDirector.h"
#include "world/WaterTrigger.h"
#include "world/WaveScroll.h"

namespace content::playerinfo {

using engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Makes a new material on each call, so the two skies can be changed independently.
std::shared_ptr<engine::Material> Sky(const engine::Color& tint) {
    auto sky = std::make_shared<engine::Material>();
    sky->SetColor(tint);
    return sky;
}

// A loop that plays while its object is active; all start off, the clock picks one.
GameObject* Loop(GameObject* parent, const char* name, const char* clip) {
    auto* go = Child(parent, name);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Load<engine::AudioClip>(clip);
    source->loop = true;
    // Switched off last, once the source has its clip and loop flag, so it is complete when first
    // activated.
    go->SetActive(false);
    return go;
}

// The three loops are children of the manager's object, which itself stays active while they are
// switched.
void BuildSounds() {
    auto* root = GameObject::Create("EnviromentSoundManager");
    auto* sounds = root->AddComponent<EnviromentSoundManager>();
    sounds->sound_Day = Loop(root, "Sound_Day", "Sounds/enviroment/Day");
    sounds->sound_Night = Loop(root, "Sound_Night", "Sounds/enviroment/Night");
    sounds->sound_DeepNight = Loop(root, "Sound_DeepNight", "Sounds/enviroment/DeepNight");
}

// The clock and the night incidents share one object; the sun and the rain are its children, and
// the clock component holds references to them.
void BuildClock() {
    auto* root = GameObject::Create("SceneWeatherControl");
    auto* weather = root->AddComponent<SceneWeatherControl>();
    root->AddComponent<EnviromentIncident>();

    auto* sun = Child(root, "Directional Light");
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    sun->transform()->SetLocalEulerAngles({15.0f, 270.0f, 0.0f});
    weather->light = light;
    weather->skyMaterial_0710 = Sky({0.98f, 0.85f, 0.62f, 1.0f});
    weather->skyMaterial_1017 = Sky({0.45f, 0.65f, 0.92f, 1.0f});

    // Follows the camera's parent once it rains, 20 units over it: drops fall from there past the
    // player's feet, over a square wide enough to fill the view.
    auto* rain = Child(root, "LightRain");
    auto* drops = rain->AddComponent<engine::ParticleSystem>();
    drops->shapeBox = {24.0f, 2.0f, 24.0f};
    drops->startVelocity = {0.0f, -18.0f, 0.0f};
    // At 18 units a second a drop falls 18 * 1.3 = 23.4 units in its life, so from 20 units up it
    // ends 3.4 below the point the rain follows. Change speed, lifetime or height together, or
    // drops vanish in mid-air.
    drops->startLifetime = 1.3f;
    drops->maxParticles = 900;
    drops->startColor = {0.78f, 0.82f, 0.88f, 0.55f};
    auto* hiss = rain->AddComponent<engine::AudioSource>();
    hiss->clip = engine::Resources::Load<engine::AudioClip>("Sounds/enviroment/Rain");
    hiss->loop = true;
    rain->SetActive(false);
    weather->lightRain = rain;

    // The world's BuildPlaces creates this object from a "Radiation" place, so the world comes
    // first; a map without such a place has none to find.
    weather->areaRadiationParent = GameObject::Find("AreaRadiationParent");
}

// Shown by the HUD's 04:00 countdown; its image fades and hides it again.
void BuildRefresh() {
    auto* root = GameObject::Create("UIRefreshDirector");
    auto* director = root->AddComponent<UIRefreshDirector>();
    auto* canvas = content::ui::MakeCanvas("Canvas-refreshPanel", 35);
    auto* panel = content::ui::MakeStretched(canvas, "RefreshPanel");
    auto* image = content::ui::MakeImage(panel, "Image", {{0.5f, 0.5f}, {0, 0}, {1136, 640}}, {1, 1, 1, 0});
    // The image covers the middle of the screen, so as a raycast target it would catch touches
    // meant for the controls beneath.
    image->raycastTarget = false;
    auto* fade = image->gameObject()->AddComponent<RefreshPanelFadeIn>();
    // The text starts empty; the save sequence's RefreshPanelText hook reaches this same
    // component.
    fade->T = content::ui::MakeLabel(image->gameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {800, 60}}, "", 32,
                                     {1, 1, 1, 1});
    panel->SetActive(false);
    director->refreshPanel = panel;
}

void BuildGround() {
    GameObject::Create("TerrainManager")->AddComponent<TerrainManager>()->isOpenFootStep = true;
    // Finds the volumes by the tag that BuildWater gives them, so water created after this call
    // gets neither component.
    for (auto* water : GameObject::FindGameObjectsWithTag("Inwater")) {
        water->AddComponent<WaterTrigger>();
        // The trigger belongs to the volume, the waves to its drawn child; a volume without that
        // child still gets its trigger.
        if (auto* surface = water->transform()->Find("WaterSurface"))
            surface->gameObject()->AddComponent<WaveScroll>();
    }
}

}  // namespace

void BuildWeather() {
    BuildSounds();
    BuildClock();
    BuildRefresh();
    BuildGround();
}

}  // namespace content::playerinfo
