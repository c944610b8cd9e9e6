/*
 * Assembles the player object and the equipment table it relies on. BuildPlayer first creates the
 * attributes object, then the character with its components, then the child nodes that PlayerInfo
 * points to, and last hands the player to the movement builder. The view hangs below the head, and
 * its effects and torch light start disabled. Other code finds nodes by path, so names and nesting
 * are part of the contract.
 */
#include "content/scenes/playerinfo/Player.h"

#include "content/scenes/playerinfo/PlayerMotion.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Grayscale.h"
#include "engine/render/Light.h"
#include "engine/render/NoiseAndGrain.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "player/AttributesManager.h"
#include "player/AttributesXmlReader.h"
#include "player/CharacterGlobleInfo.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/NightVisionEffect.h"
#include "player/PlayStatusControl.h"
#include "player/PlayerInfo.h"
#include "player/PlayerObserver.h"
#include "player/PlayerPositionDiretor.h"
#include "ui/Reminder.h"

namespace content::playerinfo {

using engine::GameObject;

// Ties the table's resource path to its file. It must run before the path is loaded, which is why
// BuildAttributes calls it first.
void RegisterEquipmentTable() {
    engine::TextAsset::RegisterFile(AttributesXmlReader::kEquipmentTablePath, "equipment.xml");
}

namespace {

// Made before the player so that the table is in place when anything asks for an item's bonuses.
void BuildAttributes() {
    RegisterEquipmentTable();
    auto* go = GameObject::Create("AttributesManager");
    go->AddComponent<AttributesManager>();
    go->AddComponent<AttributesXmlReader>()->xmlDataWeaponAndArmor =
        engine::Resources::Load<engine::TextAsset>(AttributesXmlReader::kEquipmentTablePath);
}

// Attaches without keeping the world position, then sets the offset, so localPosition is relative
// to the parent wherever that stands.
engine::Transform* Child(GameObject* parent, const char* name, engine::Vector3 localPosition) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(localPosition);
    return go->transform();
}

// For components that must exist to be found but should do nothing until their enabled flag is
// set.
template <typename T>
T* AddOff(GameObject* go) {
    auto* component = go->AddComponent<T>();
    component->SetEnabled(false);
    return component;
}

// The goggles' shader and its three pictures, by name; the window draws the look itself.
constexpr const char* kNightVisionShader = "Hidden/NightVisionShader";
// The order matters: SetUpNightVision picks these by index as vignette, scan lines and noise.
constexpr const char* kNightVisionTextures[] = {
    "Textures/NightVision/Vignette", "Textures/NightVision/ScanLines", "Textures/NightVision/Noise"};

// Registers a 256 by 256 texture under the path if there is none yet, so the load below has
// something to find; one already registered is kept. The texture is named after the last part of
// the path: "Textures/NightVision/Noise" gives "Noise". A path without a slash would be used
// whole, since npos + 1 wraps to 0.
std::shared_ptr<engine::Texture2D> NightVisionTexture(const char* path) {
    if (!engine::Resources::Has<engine::Texture2D>(path)) {
        const std::string name(path);
        engine::Resources::Register(
            path, std::make_shared<engine::Texture2D>(name.substr(name.rfind('/') + 1), 256, 256));
    }
    return engine::Resources::Load<engine::Texture2D>(path);
}

void SetUpNightVision(NightVisionEffect& effect) {
    // Registration has to come before the lookup by the same name; the check keeps a shader that
    // is already there.
    if (!engine::Resources::Has<engine::Shader>(kNightVisionShader))
        engine::Resources::Register(kNightVisionShader, std::make_shared<engine::Shader>(kNightVisionShader));
    effect.nightVisionShader = engine::Shader::Find(kNightVisionShader);
    effect.vignetteTexture = NightVisionTexture(kNightVisionTextures[0]);
    effect.scanLineTexture = NightVisionTexture(kNightVisionTextures[1]);
    effect.nightVisionNoise = NightVisionTexture(kNightVisionTextures[2]);
}

// The view the later parts reach by path: Head/Pivot/WeaponsCamera holds the main camera, its
// effects (all off until something switches them on) and the held-item holder "Weapons"; the
// movement builder adds the camera's "UnderWaterEffect".
void BuildView(GameObject* head) {
    auto* pivot = Child(head, "Pivot", {0.0f, 0.0f, 0.0f})->gameObject();
    auto* cameraObj = Child(pivot, "WeaponsCamera", {0.0f, 0.0f, 0.0f})->gameObject();
    cameraObj->tag = "MainCamera";
    cameraObj->AddComponent<engine::Camera>();
    SetUpNightVision(*AddOff<NightVisionEffect>(cameraObj));
    AddOff<engine::NoiseAndGrain>(cameraObj);
    AddOff<engine::Grayscale>(cameraObj);

    // The torch view lights the first light under the camera.
    auto* torch = Child(cameraObj, "TorchLight", {0.0f, 0.0f, 0.0f})->gameObject();
    auto* light = torch->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->range = 12.0f;
    // Just the light is disabled; its object stays active, so enabling the component is enough to
    // light it.
    light->SetEnabled(false);

    // Held items get an audio source of their own, apart from the one on the player, and it stays
    // silent until told to play.
    auto* weapons = Child(cameraObj, "Weapons", {0.0f, 0.0f, 0.0f})->gameObject();
    weapons->AddComponent<engine::AudioSource>()->playOnAwake = false;
}

}  // namespace

// Expects to run once per scene: each call creates another attributes object and another player.
void BuildPlayer() {
    BuildAttributes();

    auto* player = GameObject::Create("FPS Character");
    player->tag = "Player";
    player->transform()->SetPosition({0.0f, 15.0f, 0.0f});
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->SetHeight(2.0f);
    controller->SetRadius(0.4f);
    auto* voice = player->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    // The source's own clip is the footstep; hits play over it.
    voice->clip = std::make_shared<engine::AudioClip>("footstep", 0.4f);

    auto* info = player->AddComponent<PlayerInfo>();
    info->beAttackedSound = std::make_shared<engine::AudioClip>("BeAttack", 0.6f);
    player->AddComponent<PlayStatusControl>();
    player->AddComponent<CharacterGlobleInfo>();
    player->AddComponent<PlayerPositionDiretor>();
    player->AddComponent<PlayerObserver>();
    player->AddComponent<DeBuffControl>();
    player->AddComponent<CharacterMotor>();
    player->AddComponent<Reminder>();

    // These three are set after all the components above were added, so nothing that runs during
    // AddComponent can count on them.
    info->start = Child(player, "start", {0.0f, 0.6f, 0.0f});
    info->end = Child(player, "end", {0.0f, -0.6f, 0.6f});
    // The pivot and camera below have zero offsets, so the eye height is set here alone: with the
    // player placed at 15 the camera starts at 15.6.
    info->Head = Child(player, "Head", {0.0f, 0.6f, 0.0f})->gameObject();
    BuildView(info->Head.get());
    BuildPlayerMotion(player);  // after the camera: it adds "UnderWaterEffect" under it
}

}  // namespace content::playerinfo
