/*
 * Builds the objects a player can install, each in two forms: a solid placed one and a see-through
 * ghost. One table of looks drives both, and its name, size, colour and mass feed the paths,
 * models, colliders and rigid bodies. BuildPlaced makes the common body first and then adds the
 * parts that only certain names need, such as a flame, a lamp or planting slots. The scene's
 * permanent campfire and the seed have builders of their own. RegisterInstallTemplates ties it all
 * to paths and also registers the icons and sounds.
 */
#include "content/templates/InstallTemplates.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "player/CameraRayForInstallItem.h"
#include "world/BarbedWireLogic.h"
#include "world/CampfireLogic.h"
#include "world/LockerLogic.h"
#include "world/PlantedSlotLogic.h"
#include "world/SceneItemControl.h"
#include "world/StaticCampfirelogic.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// How one installation looks without art: a primitive standing on the object's origin.
struct InstallLook {
    // Serves as the last part of both template paths, as the key IsInstallable compares and as the
    // switch for extra parts in BuildPlaced, so a rename must be made in all these places.
    const char* name;
    PrimitiveType mesh;
    // Used as the model's scale and also as the collider's size, so changing it alters how the
    // object looks and how it collides.
    Vector3 size;
    Color color;
    float mass;
};

// The table is built on the first call and lives until the program ends, so handing out a
// reference is sound. IsInstallable and the registration read the same list and cannot disagree.
const std::vector<InstallLook>& Looks() {
    static const std::vector<InstallLook> looks{
        {"PlantedSlot", PrimitiveType::Cube, {1.5f, 0.25f, 0.6f}, {0.4f, 0.26f, 0.13f, 1}, 8.0f},
        {"Campfire", PrimitiveType::Cylinder, {0.9f, 0.15f, 0.9f}, {0.3f, 0.2f, 0.12f, 1}, 5.0f},
        {"Generator", PrimitiveType::Cube, {0.9f, 0.7f, 0.6f}, {0.75f, 0.2f, 0.15f, 1}, 25.0f},
        {"Locker", PrimitiveType::Cube, {0.9f, 1.8f, 0.6f}, {0.35f, 0.42f, 0.5f, 1}, 30.0f},
        {"Sandbag", PrimitiveType::Cube, {1.2f, 0.5f, 0.5f}, {0.7f, 0.62f, 0.42f, 1}, 10.0f},
        {"Spotlight", PrimitiveType::Cylinder, {0.2f, 1.6f, 0.2f}, {0.2f, 0.2f, 0.22f, 1}, 8.0f},
        {"Barbed Wire", PrimitiveType::Cube, {1.5f, 0.4f, 0.1f}, {0.55f, 0.55f, 0.58f, 1}, 6.0f},
    };
    return looks;
}

constexpr float kGhostAlpha = 0.35f;
constexpr int kPlotSlots = 5;

// A fresh material for each call keeps a colour change on one object from spreading to others.
std::shared_ptr<engine::Material> Colour(const Color& c) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    return m;
}

GameObject* Child(GameObject& parent, const char* name, const Vector3& at) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent.transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

GameObject* Shape(GameObject& parent, const char* name, PrimitiveType mesh, const Vector3& size,
                  const Vector3& at, const Color& color) {
    auto* go = Child(parent, name, at);
    go->transform()->SetLocalScale(size);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(Colour(color));
    return go;
}

// The given alpha replaces the one in the table, which lets the placed form and the ghost share a
// look. The model is raised by half its height so that it stands on the origin: a locker 1.8 high
// is centred at 0.9.
GameObject* Model(GameObject& root, const InstallLook& look, float alpha) {
    Color c = look.color;
    c.a = alpha;
    return Shape(root, "Model", look.mesh, look.size, {0.0f, look.size.y / 2.0f, 0.0f}, c);
}

// The flame: off until the fire is lit.
void AddFire(GameObject& root) {
    auto* fire = Shape(root, "fire_1", PrimitiveType::Sphere, {0.5f, 0.7f, 0.5f}, {0.0f, 0.45f, 0.0f},
                       {1.0f, 0.5f, 0.1f, 0.9f});
    auto* particles = fire->AddComponent<engine::ParticleSystem>();
    particles->loop = true;
    auto* light = fire->AddComponent<engine::Light>();
    light->color = {1.0f, 0.6f, 0.25f, 1.0f};
    light->range = 8.0f;
    // Flame, particles and light share this one object, so a single switch turns them on or off
    // together while the root stays active.
    fire->SetActive(false);
}

// The lamp on top of the pole: off until a generator powers it.
void AddLamp(GameObject& root) {
    // Set at 1.7, the lamp is 0.1 above the pole's listed height of 1.6.
    auto* lamp = Child(root, "Light", {0.0f, 1.7f, 0.0f});
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    light->range = 30.0f;
    light->spotAngle = 60.0f;
    light->intensity = 2.0f;
    lamp->SetActive(false);
}

void AddSlots(GameObject& root, const InstallLook& look) {
    // The list sits at the height of the plot's top, so the slots below it need no height of their
    // own.
    auto* list = Child(root, PlantedSlotLogic::kSlotListName, {0.0f, look.size.y, 0.0f});
    const float step = look.size.x / kPlotSlots;
    for (int i = 0; i < kPlotSlots; ++i) {
        const std::string name = "Position" + std::to_string(i);
        // The half step centres each slot in its share of the width. With a width of 1.5 the step
        // is 0.3, and the slots land at -0.6, -0.3, 0, 0.3 and 0.6, named Position0 to Position4.
        Child(*list, name.c_str(), {-look.size.x / 2.0f + step * (i + 0.5f), 0.0f, 0.0f});
    }
}

// Zombies that walk up to the sandbag are lured at once; a box, so a loose sandbag still gets
// its pick-up sphere.
void AddSandbagTrigger(GameObject& root) {
    // This is a second box beside the solid one from BuildPlaced. It reaches 1.5 to each side and
    // from 0 to 2 in height, well beyond the sandbag itself.
    auto* trigger = root.AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({3.0f, 2.0f, 3.0f});
    trigger->SetCenter({0.0f, 1.0f, 0.0f});
}

void BuildPlaced(GameObject& root, const InstallLook& look) {
    root.tag = "SceneItem";
    Model(root, look, 1.0f);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(look.size);
    // Raised by half the height like the model, so collider and model share the same base.
    box->SetCenter({0.0f, look.size.y / 2.0f, 0.0f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(look.mass);
    // The body can still fall and be pushed, but contact cannot tip it over.
    body->SetFreezeRotation(true);
    root.AddComponent<SceneItemControl>();
    // Copied into a std::string so that the comparisons below test the text; == on two char
    // pointers would compare addresses.
    const std::string name = look.name;
    if (name == "Campfire") AddFire(root);
    if (name == "Spotlight") AddLamp(root);
    if (name == "PlantedSlot") AddSlots(root, look);
    if (name == "Sandbag") AddSandbagTrigger(root);
}

// A ghost has no colliders, so no ray ever meets it.
void BuildGhost(GameObject& root, const InstallLook& look) {
    Model(root, look, kGhostAlpha);
}

// A fire of the scene: crossed logs in a ring of stones under a flame that never goes out. The
// hearth is solid, so no one walks into the flames; the warmth sphere lies on the layer rays pass
// through, as a loose item's pick-up range does.
void BuildStaticCampfire(GameObject& root) {
    constexpr int kStones = 9;
    constexpr float kRing = 0.65f;
    const Color stone{0.42f, 0.41f, 0.4f, 1.0f};
    for (int i = 0; i < kStones; ++i) {
        // A full turn in radians split over nine stones gives 40 degrees each. Stone 0 lies at x
        // 0, z 0.65, and stone 1 at about x 0.42, z 0.50. The cast to float keeps the fraction.
        const float a = 6.2832f * static_cast<float>(i) / kStones;
        Shape(root, "Stone", PrimitiveType::Sphere, {0.32f, 0.22f, 0.28f},
              {kRing * std::sin(a), 0.09f, kRing * std::cos(a)}, stone);
    }
    for (int i = 0; i < 3; ++i) {
        auto* log = Shape(root, "Log", PrimitiveType::Cylinder, {0.14f, 0.45f, 0.14f}, {0.0f, 0.1f, 0.0f},
                          {0.33f, 0.2f, 0.1f, 1.0f});
        // The turn of 90 degrees about x lays the log flat, and 0, 60 and 120 about y fan the
        // three out. Each log passes through the centre, so three of them make six evenly spaced
        // arms.
        log->transform()->SetLocalEulerAngles({90.0f, 60.0f * static_cast<float>(i), 0.0f});
    }
    // An empty, unscaled node groups the embers, flames, sparks and light. Were the flame itself
    // the parent, its stretched scale would distort the rest.
    auto* fire = Child(root, "fire_1", {0.0f, 0.0f, 0.0f});
    Shape(*fire, "Embers", PrimitiveType::Cylinder, {0.85f, 0.02f, 0.85f}, {0.0f, 0.03f, 0.0f},
          {0.85f, 0.18f, 0.04f, 1.0f});
    Shape(*fire, "Flame", PrimitiveType::Sphere, {0.5f, 0.95f, 0.5f}, {0.0f, 0.52f, 0.0f},
          {1.0f, 0.45f, 0.08f, 1.0f});
    auto* left = Shape(*fire, "TongueLeft", PrimitiveType::Sphere, {0.28f, 0.6f, 0.28f},
                       {-0.2f, 0.38f, 0.06f}, {0.95f, 0.22f, 0.05f, 1.0f});
    // A positive turn about z leans the top towards negative x, so the left tongue tilts outwards;
    // the right one gets the opposite sign for the same reason.
    left->transform()->SetLocalEulerAngles({0.0f, 0.0f, 22.0f});
    auto* right = Shape(*fire, "TongueRight", PrimitiveType::Sphere, {0.28f, 0.65f, 0.28f},
                        {0.19f, 0.4f, -0.06f}, {1.0f, 0.82f, 0.22f, 1.0f});
    right->transform()->SetLocalEulerAngles({0.0f, 0.0f, -20.0f});
    Shape(*fire, "Tip", PrimitiveType::Sphere, {0.16f, 0.3f, 0.16f}, {0.02f, 1.02f, 0.0f},
          {1.0f, 0.88f, 0.35f, 1.0f});
    auto* sparks = Child(*fire, "Sparks", {0.0f, 0.9f, 0.0f});
    sparks->AddComponent<engine::ParticleSystem>()->loop = true;
    auto* light = fire->AddComponent<engine::Light>();
    light->color = {1.0f, 0.6f, 0.25f, 1.0f};
    light->range = 10.0f;

    // Regrowth plants no tree in the fire.
    auto* hearth = Child(root, "Hearth", {0.0f, 0.4f, 0.0f});
    // A layer belongs to a whole object, so the solid hearth needs a child of its own: the root
    // goes on the ray-ignoring layer further down.
    hearth->layer = engine::LayerMask::NameToLayer("AvoidObstacle");
    // Centred at 0.4 and 0.8 high, the box stands on the ground and reaches 0.75 to each side,
    // past the ring of stone centres at 0.65.
    hearth->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 0.8f, 1.5f});

    root.layer = engine::LayerMask::IgnoreRaycast;
    auto* warmth = root.AddComponent<engine::SphereCollider>();
    warmth->SetIsTrigger(true);
    // The radius is taken from CampfireLogic, so there is no second number here to keep in step
    // with it.
    warmth->SetRadius(CampfireLogic::kRadius);
    root.AddComponent<StaticCampfirelogic>();
}

// Unlike a placed installation, the seed is given no collider or rigid body by its builder.
void BuildSeed(GameObject& root) {
    root.tag = "SceneItem";
    Shape(root, "Model", PrimitiveType::Sphere, {0.12f, 0.18f, 0.12f}, {0.0f, 0.09f, 0.0f},
          {0.3f, 0.7f, 0.2f, 1.0f});
    root.AddComponent<SceneItemControl>();
}

// The resource path doubles as the file's location: the .wav must lie at that same path under the
// streaming assets folder.
std::shared_ptr<engine::AudioClip> Sound(const char* path, const char* name, float seconds) {
    return engine::AudioClip::FromWav(name, engine::Application::streamingAssetsPath() + "/" + path + ".wav",
                                      seconds);
}

}  // namespace

// The match is exact, including case and the blank in "Barbed Wire". An empty name matches
// nothing, and neither does "seed1", which is not in the table.
bool IsInstallable(const std::string& name) {
    for (const InstallLook& look : Looks())
        if (name == look.name) return true;
    return false;
}

void RegisterInstallTemplates() {
    for (const InstallLook& look : Looks()) {
        // Each builder holds its own copy of the look. Placed form and ghost differ only in their
        // folder, so one name finds both.
        engine::ObjectTemplate::Register(std::string(CameraRayForInstallItem::kPlacedFolder) + look.name,
                                         [look](GameObject& root) { BuildPlaced(root, look); });
        engine::ObjectTemplate::Register(std::string(CameraRayForInstallItem::kGhostFolder) + look.name,
                                         [look](GameObject& root) { BuildGhost(root, look); });
    }
    engine::ObjectTemplate::Register(std::string(PlantedSlotLogic::kSeedFolder) + "seed1", BuildSeed);
    engine::ObjectTemplate::Register(kStaticCampfirePath, BuildStaticCampfire);

    engine::Resources::Register(CampfireLogic::kLightIconPath,
                                std::make_shared<engine::Texture2D>("campfireOnIcon", 64, 64));
    engine::Resources::Register(CampfireLogic::kCookIconPath,
                                std::make_shared<engine::Texture2D>("fireFoodIcon", 64, 64));
    engine::Resources::Register(LockerLogic::kIconPath,
                                std::make_shared<engine::Texture2D>("openLockerIcon", 64, 64));
    engine::Resources::Register(CameraRayForInstallItem::kPlacedSoundPath,
                                Sound(CameraRayForInstallItem::kPlacedSoundPath, "PutSandbag", 0.6f));
    // A clip already registered under this path is kept; this one only fills the gap, so the
    // result depends on which registration runs first.
    if (!engine::Resources::Has<engine::AudioClip>(BarbedWireLogic::kHitSoundPath))
        engine::Resources::Register(BarbedWireLogic::kHitSoundPath,
                                    Sound(BarbedWireLogic::kHitSoundPath, "BeAttack", 0.6f));
}

}  // namespace content
