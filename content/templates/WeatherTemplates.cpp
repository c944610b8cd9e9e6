/*
 * Registers the green fog as a template and a set of sounds as resources. The fog is built anew
 * for each instance, whereas each sound is one clip made here and shared by whoever loads its
 * path. The fog's trigger and its visible cube are separate objects that have to be kept the same
 * size by hand.
 */
#include "content/templates/WeatherTemplates.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "world/AreaRadiation.h"

namespace content {

namespace {

// A green fog volume that sits on the ground; rays pass through it.
void BuildFogGreen(engine::GameObject& root) {
    root.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    auto* zone = root.AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize({30.0f, 12.0f, 30.0f});
    // Half the height of 12, which puts the bottom of the box at the root's own level, so the root
    // can be placed right on the ground.
    zone->SetCenter({0.0f, 6.0f, 0.0f});
    root.AddComponent<engine::ParticleSystem>();
    // The cube takes the same size and offset as the trigger, so what the player sees is where the
    // zone acts. As a child it can be scaled without enlarging the collider on the root.
    auto* look = engine::GameObject::Create("Fog");
    look->transform()->SetParent(root.transform(), false);
    look->transform()->SetLocalPosition({0.0f, 6.0f, 0.0f});
    look->transform()->SetLocalScale({30.0f, 12.0f, 30.0f});
    auto* renderer = look->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::PrimitiveType::Cube;
    auto paint = std::make_shared<engine::Material>();
    paint->SetColor({0.2f, 0.75f, 0.15f, 0.3f});
    renderer->SetSharedMaterial(paint);
    root.AddComponent<AreaRadiation>();
}

// The path is the key for loading and need not match the clip's own name: "Day" is loaded by path
// but is called "AmbientDay".
void RegisterSound(const char* path, const char* name, float seconds) {
    engine::Resources::Register<engine::AudioClip>(path, std::make_shared<engine::AudioClip>(name, seconds));
}

}  // namespace

void RegisterWeatherTemplates() {
    engine::ObjectTemplate::Register("Prefabs/WeatherSystem/Fog_Green", BuildFogGreen);
    RegisterSound("Sounds/enviroment/GhostAttack", "GhostAttack", 2.0f);
    RegisterSound("Sounds/enviroment/Day", "AmbientDay", 30.0f);
    RegisterSound("Sounds/enviroment/Night", "AmbientNight", 30.0f);
    RegisterSound("Sounds/enviroment/DeepNight", "AmbientDeepNight", 30.0f);
    RegisterSound("Sounds/enviroment/Rain", "Rain", 20.0f);
    RegisterSound("Sounds/action/breath", "breath", 1.5f);
}

}  // namespace content
