/*
 * Lets the player place the item held in this view. Start loads a hidden ghost named after the
 * item; Update casts from the camera, moves the ghost to a fitting spot and records it in surface
 * and canInstall. ItemOnInstall hands that last spot to OnInstall, which builds the real object
 * with its logic and save data. Placement therefore depends on the most recent Update, and mUsedUp
 * stops both after one success.
 */
#include "player/CameraRayForInstallItem.h"

#include <functional>
#include <map>

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "player/CharacterMotor.h"
#include "player/PlayerInfo.h"
#include "ui/UseButton.h"
#include "world/BarbedWireLogic.h"
#include "world/CampfireLogic.h"
#include "world/GeneratorLogic.h"
#include "world/InstallSaveDataControl.h"
#include "world/LockerLogic.h"
#include "world/PlantedSlotLogic.h"
#include "world/SandboxLogic.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemTableFill.h"
#include "world/SpotlightLogic.h"

namespace {

using AddLogic = std::function<void(engine::GameObject&)>;

template <typename T>
AddLogic Adder() {
    return [](engine::GameObject& go) { go.AddComponent<T>(); };
}

// The logic component a placed object of each name gets; any other name gets none.
const std::map<std::string, AddLogic>& LogicByName() {
    // Built on the first call and kept; keys are compared with ItemName exactly, so "Barbed Wire"
    // needs its space.
    static const std::map<std::string, AddLogic> table{
        {"PlantedSlot", Adder<PlantedSlotLogic>()}, {"Campfire", Adder<CampfireLogic>()},
        {"Generator", Adder<GeneratorLogic>()},     {"Locker", Adder<LockerLogic>()},
        {"Sandbag", Adder<SandboxLogic>()},         {"Spotlight", Adder<SpotlightLogic>()},
        {"Barbed Wire", Adder<BarbedWireLogic>()},
    };
    return table;
}

constexpr size_t kCloneSuffix = 7;  // "(Clone)"

}  // namespace

std::string CameraRayForInstallItem::ItemName() const {
    const std::string& n = gameObject()->name;
    // Cuts by length without looking at the text: "Campfire(Clone)" has 15 characters and gives
    // "Campfire"; a name of 7 characters or fewer gives an empty string.
    return n.size() >= kCloneSuffix ? n.substr(0, n.size() - kCloneSuffix) : std::string();
}

// For a unit normal, y is 1 on level ground and 0 on a wall, so the limit rejects steep faces. The
// collider test also turns away the blank hit that Update starts from.
bool CameraRayForInstallItem::IsFit(const engine::RaycastHit& hit) {
    if (!hit.collider || hit.distance == 0.0f || hit.normal.y <= kFlatEnough) return false;
    const engine::GameObject* go = hit.gameObject();
    return go && (go->CompareTag("Terrain") || go->CompareTag("Build"));
}

void CameraRayForInstallItem::Start() {
    camera = engine::Camera::main();
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        mCharacterMotor = player->GetComponent<CharacterMotor>();
    animator = GetComponentInChildren<engine::Animator>();
    audioSource = GetComponent<engine::AudioSource>();
    const std::string path = kGhostFolder + ItemName();
    auto ghost = engine::Resources::Load<engine::ObjectTemplate>(path);
    // Without a ghost preplacingObject stays null, and Update returns before it can enable the use
    // button.
    if (!ghost) {
        engine::Log::Warning("CameraRayForInstallItem: no ghost \"{}\"; this item cannot be placed", path);
        return;
    }
    preplacingObject = ghost->Instantiate(transform()->position(), engine::Math::Identity);
    preplacingObject->SetActive(false);
}

void CameraRayForInstallItem::OnDestroy() {
    if (preplacingObject) Destroy(preplacingObject.get());
}

bool CameraRayForInstallItem::InWater() const {
    // A missing motor counts as dry.
    return mCharacterMotor && mCharacterMotor->inWater;
}

// Uses UseButton and the ghost without a null test, so both must exist; Update checks them before
// it calls this.
void CameraRayForInstallItem::Refuse() {
    UseButton::mInstance->onUse = false;
    canInstall = false;
    preplacingObject->SetActive(false);
}

// Trigger volumes (pick-up ranges, water, a campfire's warmth) are no faces to stand on.
void CameraRayForInstallItem::Update() {
    if (mUsedUp || InWater() || !preplacingObject || !UseButton::mInstance || !camera) return;
    engine::Transform* eye = camera->transform();
    // Cleared first because the ray's return value is not tested; IsFit must not see the previous
    // frame's hit.
    surface = engine::RaycastHit{};
    engine::Physics::Raycast(eye->position(), eye->forward(), surface, Ranged,
                             engine::LayerMask::DefaultRaycastLayers,
                             engine::QueryTriggerInteraction::Ignore);
    if (!IsFit(surface)) return Refuse();
    canInstall = true;
    preplacingObject->SetActive(true);
    engine::Transform* ghost = preplacingObject->transform();
    ghost->SetPosition(surface.point);
    // Only yaw is taken from the root, so the ghost stays upright when the view pitches.
    if (PlacingNormal) ghost->SetEulerAngles({0.0f, transform()->root()->eulerAngles().y, 0.0f});
    UseButton::mInstance->onUse = true;
}

void CameraRayForInstallItem::ItemOnInstall(int id) {
    float yaw = 0.0f;
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        yaw = player->transform()->eulerAngles().y;
    // A press that placed nothing keeps the item in the hand. One that placed something ends
    // this view: it goes at the end of the frame, and must not place a second object meanwhile.
    if (OnInstall(surface.point, {0.0f, yaw, 0.0f}, id)) {
        mUsedUp = true;
        canInstall = false;
        if (preplacingObject) preplacingObject->SetActive(false);
        if (PlayerInfo::mInstance) PlayerInfo::mInstance->AttackFPSUseView();
    }
    // The button goes off in either case; after a press that placed nothing, the next Update with
    // a fitting spot turns it on again.
    if (UseButton::mInstance) UseButton::mInstance->onUse = false;
}

bool CameraRayForInstallItem::OnInstall(engine::Vector3 position, engine::Vector3 rot, int id) {
    // Update leaves canInstall as it was when it returns early for water, so water is tested again
    // here.
    if (mUsedUp || !canInstall || InWater()) return false;
    const std::string name = ItemName();
    auto original = engine::Resources::Load<engine::ObjectTemplate>(kPlacedFolder + name);
    auto record = SceneItemTableFill::CreateFromTable(id, SceneItemType::tool);
    // Template and record are both checked before anything is instantiated, so a failure leaves no
    // half-built object in the scene.
    if (!original || !record || !record->GetProperty()) {
        engine::Log::Warning("CameraRayForInstallItem: item {} named \"{}\" has nothing to place", id, name);
        return false;
    }
    // Only the spawned object is raised; Init_New gets the position without kRaise.
    const engine::Vector3 at = position + engine::Vector3(0.0f, kRaise, 0.0f);
    engine::GameObject* placed = original->Instantiate(at, engine::Math::Euler(rot));
    // It stands where it was put, as a restored installation does.
    if (auto* body = placed->GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
    if (auto* control = placed->GetComponent<SceneItemControl>()) {
        control->SetSceneItemProperty(id, SceneItemType::tool, *record->GetProperty(),
                                      SceneItemControl::InitType_Installed);
        control->sceneItem->GetProperty()->isCanPickup = false;
    }
    const auto logic = LogicByName().find(name);
    if (logic != LogicByName().end()) logic->second(*placed);
    placed->AddComponent<InstallSaveDataControl>()->Init_New(std::to_string(id), position, rot, name);
    // Played at a point and not through this view's audioSource, since the view goes away after a
    // successful placing.
    engine::AudioSource::PlayClipAtPoint(engine::Resources::Load<engine::AudioClip>(kPlacedSoundPath),
                                         transform()->position());
    return true;
}
