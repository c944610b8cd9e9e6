/*
 * Registers everything a car needs and then one template per named row of the car table. A car is
 * put together in code: a root with physics and logic components, solid boxes for body and cabin,
 * four wheel colliders, and a visible wheel for each collider. The builder fills the fields of the
 * control and logic components as it goes, so parts that refer to the wheels come after the hubs.
 * A car also loads its clash sound and explosion by path while being built, so both must be
 * registered before the first car is made.
 */
#include "content/templates/CarTemplates.h"

#include <cstdint>
#include <memory>
#include <string>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "player/AntiRoll.h"
#include "player/CarBaseLogic.h"
#include "player/CarControl.h"
#include "player/CarSaveDataControl.h"
#include "player/WheelAlignment.h"
#include "ui/UIActionBrakeButton.h"
#include "world/FXDelayDestroy.h"
#include "world/SceneItemControl.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr const char* kExplosionPath = "Prefabs/Vehiclc/CarExplosion";
constexpr const char* kClashSoundPath = "Sounds/car/CarClash";

// The car's frame: the origin sits a little above the ground when the car rests on its wheels.
constexpr float kWheelRadius = 0.4f;
constexpr float kSuspension = 0.3f;
// Equal to the wheel radius, so a wheel centred on its hub reaches down to the car's origin: 0.4 -
// 0.4 = 0.
constexpr float kHubHeight = 0.4f;
// This and kAxle are distances from the middle, used with both signs: the left and right wheels
// stand 1.7 apart and the front and rear ones 2.8.
constexpr float kTrack = 0.85f;
constexpr float kAxle = 1.4f;
constexpr float kCarMass = 500.0f;

struct Look {
    Color body;
    Color cabin;
};

// Makes a new material on each call. Parts that should share a colour are handed the same pointer,
// as the four tyres are.
std::shared_ptr<engine::Material> Paint(const std::string& name, Color color) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->SetColor(color);
    return material;
}

GameObject* Child(GameObject& parent, const std::string& name, Vector3 local) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent.transform(), false);
    go->transform()->SetLocalPosition(local);
    return go;
}

// The size goes on a "Model" child and not on the object itself. The object stays unscaled, so a
// collider on it can use the same size in plain units and its other children are not stretched.
void Mesh(GameObject& go, engine::PrimitiveType mesh, Vector3 size,
          const std::shared_ptr<engine::Material>& paint) {
    auto* model = Child(go, "Model", Vector3(0.0f));
    model->transform()->SetLocalScale(size);
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(paint);
}

// A solid part of the car: tagged, so what it hits knows a car hit it.
void Part(GameObject& root, const std::string& name, Vector3 local, Vector3 size,
          const std::shared_ptr<engine::Material>& paint) {
    // Collider and mesh get the same size, so what is seen is what is hit.
    auto* part = Child(root, name, local);
    part->tag = "Car";
    part->AddComponent<engine::BoxCollider>()->SetSize(size);
    Mesh(*part, engine::PrimitiveType::Cube, size, paint);
}

// A roof on four pillars over the seats: the driver's eye sits in the open between them, so the
// view from the seat is not walled in.
void BuildCabin(GameObject& root, const std::shared_ptr<engine::Material>& paint) {
    // The cabin stands on the body: the body spans heights 0.4 to 1.0 (0.7 ± 0.3) and the cabin
    // 1.0 to 1.9 (1.45 ± 0.45). Change one and the other has to move with it. For collisions the
    // cabin is one solid box, although only its roof and pillars are drawn.
    auto* cabin = Child(root, "Cabin", {0, 1.45f, -0.3f});
    cabin->tag = "Car";
    cabin->AddComponent<engine::BoxCollider>()->SetSize({1.7f, 0.9f, 1.9f});
    Mesh(*Child(*cabin, "Roof", {0, 0.45f, 0}), engine::PrimitiveType::Cube, {1.7f, 0.08f, 1.9f}, paint);
    for (float x : {-0.8f, 0.8f})
        for (float z : {-0.9f, 0.9f})
            Mesh(*Child(*cabin, "Pillar", {x, 0, z}), engine::PrimitiveType::Cube, {0.08f, 0.9f, 0.08f},
                 paint);
}

engine::WheelCollider* Hub(GameObject& hubs, const std::string& name, Vector3 local) {
    auto* wheel = Child(hubs, name, local)->AddComponent<engine::WheelCollider>();
    wheel->radius = kWheelRadius;
    wheel->suspensionDistance = kSuspension;
    return wheel;
}

void WheelMesh(GameObject& wheels, const std::string& name, engine::WheelCollider* collider,
               const std::shared_ptr<engine::Material>& tyre) {
    // The hub's local position can be used as it is because "wheelhubs" and "wheels" both sit at
    // the root's origin. The mesh keeps a link to its collider through WheelAlignment.
    auto* mesh = Child(wheels, name, collider->transform()->localPosition());
    mesh->AddComponent<WheelAlignment>()->correspongdingCollider = collider;
    Mesh(*mesh, engine::PrimitiveType::Cylinder, {2 * kWheelRadius, 0.25f, 2 * kWheelRadius}, tyre);
}

void BuildCar(GameObject& root, const ProtoData::TCar& row, const Look& look) {
    root.tag = "Car";
    auto* body = root.AddComponent<engine::Rigidbody>();
    // The table's weight is the item's; a body this light climbs the hills on the engine it has.
    body->SetMass(kCarMass);
    body->SetAngularDrag(0.5f);
    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    root.AddComponent<SceneItemControl>();
    auto* logic = root.AddComponent<CarBaseLogic>();
    auto* control = root.AddComponent<CarControl>();
    root.AddComponent<CarSaveDataControl>();
    logic->id = row.id();

    const auto paint = Paint(row.name(), look.body);
    Part(root, "Body", {0, 0.7f, 0}, {1.8f, 0.6f, 4.2f}, paint);
    BuildCabin(root, Paint(row.name() + " cabin", look.cabin));

    // The parked car rests on this instead of its wheels.
    auto* bottom = Child(root, "bottomBox", {0, 0.2f, 0});
    // Spans heights 0 to 0.4, so its top meets the underside of the body. It has no mesh and is
    // not tagged "Car" like the other solid parts.
    bottom->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.4f, 3.6f});

    auto* hubs = Child(root, "wheelhubs", Vector3(0.0f));
    // Negative x is the left side and positive z the front. The hubs come first because the wheel
    // meshes and the anti-roll pairs below read these fields.
    control->Wheel_FL = Hub(*hubs, "Wheel_FL", {-kTrack, kHubHeight, kAxle});
    control->Wheel_FR = Hub(*hubs, "Wheel_FR", {kTrack, kHubHeight, kAxle});
    control->Wheel_RL = Hub(*hubs, "Wheel_RL", {-kTrack, kHubHeight, -kAxle});
    control->Wheel_RR = Hub(*hubs, "Wheel_RR", {kTrack, kHubHeight, -kAxle});
    auto* wheels = Child(root, "wheels", Vector3(0.0f));
    const auto tyre = Paint("tyre", {0.08f, 0.08f, 0.08f, 1});
    WheelMesh(*wheels, "FL", control->Wheel_FL.get(), tyre);
    WheelMesh(*wheels, "FR", control->Wheel_FR.get(), tyre);
    WheelMesh(*wheels, "RL", control->Wheel_RL.get(), tyre);
    WheelMesh(*wheels, "RR", control->Wheel_RR.get(), tyre);
    // One anti-roll component per axle, each joining the left and right wheel of the same axle; a
    // pair taken across axles would tie front to rear.
    for (auto axle :
         {std::pair{control->Wheel_FL, control->Wheel_FR}, std::pair{control->Wheel_RL, control->Wheel_RR}}) {
        auto* roll = root.AddComponent<AntiRoll>();
        roll->WheelL = axle.first;
        roll->WheelR = axle.second;
    }
    control->COM = Child(root, "COM", {0, 0.5f, 0})->transform();

    logic->setObj = Child(root, "Seat", {-0.45f, 1.0f, -0.2f});
    // The nose of the body is at z = 2.1 (half of 4.2), so at 2.12 the lamps, 0.05 thick, stick
    // out of it by a little.
    auto* lights = Child(root, "light", {0, 0.75f, 2.12f});
    auto* beam = lights->AddComponent<engine::Light>();
    beam->type = engine::LightType::Spot;
    beam->range = 40.0f;
    beam->spotAngle = 50.0f;
    beam->color = {1.0f, 0.95f, 0.8f, 1};
    const auto lamp = Paint("headlight", {1.0f, 0.95f, 0.7f, 1});
    for (float x : {-0.65f, 0.65f})
        Mesh(*Child(*lights, "Lamp", {x, 0, 0}), engine::PrimitiveType::Cube, {0.3f, 0.15f, 0.05f}, lamp);
    // The headlights start off. Beam and lamp meshes all belong to this one object, so switching
    // it turns them on and off together.
    lights->SetActive(false);
    logic->light = lights;

    logic->clashSound = engine::Resources::Load<engine::AudioClip>(kClashSoundPath);
    logic->fx_Explosion = engine::Resources::Load<engine::ObjectTemplate>(kExplosionPath);
}

void BuildFire(GameObject& root) {
    auto* fire = root.AddComponent<engine::ParticleSystem>();
    // Loops, and nothing built here brings it to an end, unlike the one-shot blast of the
    // explosion.
    fire->loop = true;
    Mesh(root, engine::PrimitiveType::Sphere, {1.2f, 1.2f, 1.2f}, Paint("fire", {1.0f, 0.45f, 0.05f, 1}));
}

void BuildExplosion(GameObject& root) {
    auto* blast = root.AddComponent<engine::ParticleSystem>();
    blast->loop = false;
    blast->duration = 1.0f;
    root.AddComponent<FXDelayDestroy>()->time_delay = 2.0f;
    Mesh(root, engine::PrimitiveType::Sphere, {4, 4, 4}, Paint("explosion", {1.0f, 0.7f, 0.2f, 1}));
}

Look LookOf(size_t row) {
    static const Look kLooks[] = {
        {{0.7f, 0.15f, 0.12f, 1}, {0.75f, 0.8f, 0.85f, 1}},
        {{0.2f, 0.35f, 0.7f, 1}, {0.7f, 0.75f, 0.8f, 1}},
        {{0.3f, 0.38f, 0.2f, 1}, {0.25f, 0.3f, 0.18f, 1}},
    };
    // Looks repeat every three rows: row 4 gives 4 % 3 = 1, the blue one. The index is the place
    // in the table, so inserting a row shifts the colours of the cars after it.
    return kLooks[row % std::size(kLooks)];
}

// The path is the resource key and also, with ".wav" added, the file's place under the streaming
// assets folder.
void RegisterSound(const std::string& path, const std::string& name, float seconds) {
    engine::Resources::Register(
        path, engine::AudioClip::FromWav(
                  name, engine::Application::streamingAssetsPath() + "/" + path + ".wav", seconds));
}

// A round badge of `badge` with a white car on it, drawn by code as there is no icon art.
std::shared_ptr<engine::Texture2D> CarIcon(const std::string& name, const Color& badge) {
    constexpr int kSize = 64;
    auto icon = std::make_shared<engine::Texture2D>(name, kSize, kSize);
    // Four bytes a pixel, 64 * 64 * 4 = 16384 in all. Starting from zero makes each pixel outside
    // the circle fully transparent, as the loop skips those.
    icon->pixels.assign(static_cast<size_t>(kSize) * kSize * 4, 0);
    auto inCircle = [](int x, int y, int cx, int cy, int r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (!inCircle(x, y, 32, 32, 30)) continue;
            Color c = badge;
            // Rows count downwards in this drawing: the cabin takes rows 19 to 29, the body 29 to
            // 41, and the wheels are centred on row 42. Wheels are tested first below, so they
            // cover the body where they overlap.
            const bool body = x >= 13 && x <= 51 && y >= 29 && y <= 41;
            const bool cabin = x >= 21 && x <= 43 && y >= 19 && y <= 29;
            const bool wheel = inCircle(x, y, 22, 42, 6) || inCircle(x, y, 42, 42, 6);
            if (wheel)
                c = {0.15f, 0.15f, 0.15f, 1.0f};
            else if (body || cabin)
                c = {1.0f, 1.0f, 1.0f, 1.0f};
            uint8_t* px = &icon->pixels[(static_cast<size_t>(y) * kSize + x) * 4];
            // Channels must lie in 0 to 1, or the byte cannot hold them. The fraction is cut off:
            // 0.68 gives 173.4 and is stored as 173.
            px[0] = static_cast<uint8_t>(c.r * 255.0f);
            px[1] = static_cast<uint8_t>(c.g * 255.0f);
            px[2] = static_cast<uint8_t>(c.b * 255.0f);
            px[3] = 255;
        }
    return icon;
}

void RegisterIcon(const std::string& path, const Color& badge) {
    // The icon is named after the last part of the path. With no slash, rfind gives npos, which
    // wraps to 0 when 1 is added, so the whole path is used.
    engine::Resources::Register(path, CarIcon(path.substr(path.rfind('/') + 1), badge));
}

}  // namespace

void RegisterCarTemplates() {
    RegisterSound(CarBaseLogic::kStartSoundPath, "Carstart", 2.8f);
    RegisterSound(CarBaseLogic::kEngineSoundPath, "Engine", 2.0f);
    RegisterSound(UIActionBrakeButton::kStopSoundPath, "Carstop", 0.8f);
    RegisterSound("Sounds/car/CarBeAttack", "CarBeAttack", 0.6f);
    RegisterSound(kClashSoundPath, "CarClash", 0.6f);
    // Green: get in; amber: out of fuel; red: broken.
    RegisterIcon(CarBaseLogic::kGoodIconPath, {0.2f, 0.68f, 0.3f, 1.0f});
    RegisterIcon(CarBaseLogic::kOillessIconPath, {0.95f, 0.62f, 0.1f, 1.0f});
    RegisterIcon(CarBaseLogic::kBrokenIconPath, {0.85f, 0.2f, 0.18f, 1.0f});
    engine::ObjectTemplate::Register(CarBaseLogic::kFirePath, BuildFire);
    engine::ObjectTemplate::Register(kExplosionPath, BuildExplosion);

    // Read last, so that a missing or broken table costs only the cars: the sounds, icons and
    // effects above are registered by then.
    const std::string file = engine::Application::streamingAssetsPath() + "/ExcelData/TCar.dat";
    auto bytes = engine::Files::ReadAll(file);
    auto coll = bytes ? Records::Parse<ProtoData::TCarColl>(*bytes) : std::nullopt;
    if (!coll) {
        engine::Log::Warning("CarTemplates: cannot read {}; there are no cars", file);
        return;
    }
    for (int i = 0; i < coll->unit_size(); ++i) {
        // A copy, since the builder below captures it and the parsed table does not outlive this
        // function.
        const ProtoData::TCar row = coll->unit(i);
        if (row.name().empty()) continue;
        // Nameless rows are skipped but still count here, so they use up a colour.
        const Look look = LookOf(static_cast<size_t>(i));
        engine::ObjectTemplate::Register(SceneItemControl::TemplatePath(SceneItemType::car, row.name()),
                                         [row, look](GameObject& root) { BuildCar(root, row, look); });
    }
}

}  // namespace content
