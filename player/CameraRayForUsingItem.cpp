/*
 * Each frame Update casts a ray from the main camera, keeps the chosen hit and its collider, and
 * sets the use button from the result. A press arrives in OnUseItem, which turns the view's object
 * name into an action through a table of words. The toggling actions share one press count,
 * filling runs through a single bar shared by the views, and planting works on the collider kept
 * by the last Update. OnDestroy puts back the field of view, scope overlay or goggles effect that
 * a toggle may have left on.
 */
#include "player/CameraRayForUsingItem.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "player/Canteen.h"
#include "player/Flashlight.h"
#include "player/NightVisionEffect.h"
#include "player/PlayerInfo.h"
#include "player/Weapon.h"
#include "ui/PropLoadingBar.h"
#include "ui/UIGameDirector.h"
#include "ui/UseButton.h"
#include "world/PlantedSlotLogic.h"
#include "world/SceneWeatherControl.h"

namespace {

using UseAction = CameraRayForUsingItem::UseAction;

// The order matters: ActionFor takes the first row whose word stands anywhere in the name, with
// case respected, so a name holding two of these words gets the earlier row's action.
constexpr std::array<std::pair<const char*, UseAction>, 8> kRules = {{
    {"Binoculars", UseAction::Binoculars},
    {"Canteen", UseAction::Canteen},
    {"Empty Jar", UseAction::EmptyJar},
    {"Fertilizer", UseAction::Fertilizer},
    {"Flashlight", UseAction::Flashlight},
    {"Night-vision", UseAction::NightVision},
    {"AWP", UseAction::AWP},
    {"Seed", UseAction::Seed},
}};

bool Contains(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

void ClearUseButton() {
    if (UseButton::mInstance) UseButton::mInstance->onUse = false;
}

void SetFieldOfView(float degrees) {
    if (auto* camera = engine::Camera::main()) camera->fieldOfView = degrees;
}

void ShowScopeOverlay(bool show) {
    auto* hud = UIGameDirector::mInstance;
    if (hud && hud->sniper_Obj) hud->sniper_Obj->SetActive(show);
}

// Null both without a main camera and when that camera lacks the effect, so callers need a single
// check.
NightVisionEffect* CameraNightVision() {
    auto* camera = engine::Camera::main();
    return camera ? camera->GetComponent<NightVisionEffect>() : nullptr;
}

}  // namespace

CameraRayForUsingItem::UseAction CameraRayForUsingItem::ActionFor(const std::string& viewName) {
    for (const auto& [word, action] : kRules)
        if (Contains(viewName, word)) return action;
    return UseAction::none;
}

engine::RaycastHit CameraRayForUsingItem::ChooseTarget(const std::vector<engine::RaycastHit>& hits,
                                                       const std::string& target) {
    // Hits are not sorted by distance here: the first match in the vector wins even if a later one
    // is nearer. A hit without an object is passed over.
    for (const auto& hit : hits) {
        const engine::GameObject* obj = hit.gameObject();
        if (obj && (Contains(obj->name, target) || Contains(obj->tag, target))) return hit;
    }
    return {};
}

PropLoadingBar* CameraRayForUsingItem::FillingBar() {
    return sFillingBar.get();
}

engine::RaycastHit CameraRayForUsingItem::TargetCheck() const {
    auto* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Transform* eye = camera->transform();
    // All hits along the ray are taken, not just the nearest, so an object that doesn't match can
    // stand in front without hiding the target.
    return ChooseTarget(engine::Physics::RaycastAll(eye->position(), eye->forward(), Ranged), target);
}

void CameraRayForUsingItem::Update() {
    surface = TargetCheck();
    mSurfaceCollider = surface.collider;
    // Distance 0 means no hit, as in the empty hit ChooseTarget returns. The flag is rewritten
    // every frame, so a ClearUseButton made by an action lasts until the next Update.
    if (UseButton::mInstance) UseButton::mInstance->onUse = surface.distance != 0.0f || target == kNoTarget;
}

void CameraRayForUsingItem::OnDestroy() {
    // This view's Update no longer runs after this, so a lit button would otherwise stay lit.
    ClearUseButton();
    const std::string& name = gameObject()->name;
    // The plain view is restored without looking at useCount; doing so when the toggle is already
    // off changes nothing.
    if (Contains(name, "Binoculars") || Contains(name, "AWP")) {
        SetFieldOfView(kPlainFieldOfView);
        ShowScopeOverlay(false);
    } else if (Contains(name, "Night-vision")) {
        if (auto* effect = CameraNightVision()) effect->SetEnabled(false);
    }
}

void CameraRayForUsingItem::OnUseItem() {
    switch (ActionFor(gameObject()->name)) {
        case UseAction::Binoculars:
            Toggle(&CameraRayForUsingItem::Zoom);
            break;
        case UseAction::Canteen:
        case UseAction::EmptyJar:
            // The container is not used up yet: this starts the bar, and FillDone spends the item
            // when the bar completes.
            StartFilling();
            ClearUseButton();
            break;
        case UseAction::Fertilizer:
            gameObject()->SendMessage("Combat", 0.5f);
            UsedUp();
            break;
        case UseAction::Flashlight:
            ++useCount;
            if (auto* flashlight = GetComponentInChildren<Flashlight>()) flashlight->OpenLight();
            break;
        case UseAction::NightVision:
            Toggle(&CameraRayForUsingItem::NightVision);
            break;
        case UseAction::AWP:
            Toggle(&CameraRayForUsingItem::Scope);
            break;
        case UseAction::Seed:
            PlantSeed();
            break;
        case UseAction::none:
            break;
    }
}

// Odd counts switch on, even ones off.
void CameraRayForUsingItem::Toggle(void (CameraRayForUsingItem::*apply)(bool on)) {
    // Counted before the test, so the first press makes 1 and switches on, the second makes 2 and
    // switches off.
    ++useCount;
    (this->*apply)(useCount % 2 == 1);
}

void CameraRayForUsingItem::Zoom(bool on) {
    SetFieldOfView(on ? kZoomFieldOfView : kPlainFieldOfView);
    if (coverPart) coverPart->SetActive(!on);
}

void CameraRayForUsingItem::NightVision(bool on) {
    if (auto* effect = CameraNightVision()) effect->SetEnabled(on);
    if (coverPart) coverPart->SetActive(!on);
    // Full white lights the scene evenly for the goggles. Switching off takes the weather
    // control's stored colour; without a weather control the ambient light is left as it is.
    if (on)
        engine::RenderSettings::ambientLight = {1.0f, 1.0f, 1.0f, 1.0f};
    else if (SceneWeatherControl::mInstance)
        engine::RenderSettings::ambientLight = SceneWeatherControl::mInstance->Ambient_Color_Temp;
}

void CameraRayForUsingItem::Scope(bool on) {
    ShowScopeOverlay(on);
    SetFieldOfView(on ? kZoomFieldOfView : kPlainFieldOfView);
    // Hides the first mesh found in the view so that the gun does not cover the zoomed picture.
    if (auto* model = GetComponentInChildren<engine::MeshRenderer>()) model->SetEnabled(!on);
}

// The bar's completion reaches this view only: a view switched away meanwhile is gone, and a
// second press while a bar runs is ignored, so one fill gives one water.
void CameraRayForUsingItem::StartFilling() {
    // The reference is static, so a bar started by one view also holds off a start from another.
    if (sFillingBar) return;
    auto bar = engine::Resources::Load<engine::ObjectTemplate>(PropLoadingBar::TemplatePath);
    // A missing template and a template without the bar component both end as null and take the
    // warning path.
    auto* loading = bar ? engine::Instantiate(*bar)->GetComponent<PropLoadingBar>() : nullptr;
    if (!loading) {
        engine::Log::Warning("CameraRayForUsingItem: no progress bar template; nothing is filled");
        return;
    }
    loading->speed = kFillSeconds;
    loading->custom_event.Add(this, &CameraRayForUsingItem::FillDone);
    sFillingBar = loading;
    // FillDone compares this with the item then in hand. Without a PlayerInfo it stays null and
    // the completed bar gives nothing.
    mFillingItem = PlayerInfo::mInstance ? PlayerInfo::mInstance->tmp : nullptr;
}

void CameraRayForUsingItem::FillDone() {
    // Moved out first, so the member is empty whichever way the method ends and a repeated
    // completion would do nothing.
    auto item = std::move(mFillingItem);
    PlayerInfo* info = PlayerInfo::mInstance;
    // Compares the item objects themselves, so another container of the same kind in hand does not
    // count.
    if (!info || !item || info->tmp != item) return;
    if (auto* canteen = GetComponent<Canteen>()) canteen->AddWater();
    info->AttackFPSUseView();
}

// Every check comes before PlanteSeed, so a refused seed stays in the hand and the plot is
// unchanged.
void CameraRayForUsingItem::PlantSeed() {
    engine::GameObject* chosen = SurfaceObject();
    auto* plot = chosen ? chosen->GetComponent<PlantedSlotLogic>() : nullptr;
    PlayerInfo* info = PlayerInfo::mInstance;
    if (!plot || !info || !info->tmp) return;
    int taken = 0;
    // A nonzero entry is a taken place: entries 7, 0, 9 give 2, which still leaves room when
    // maxNum is 3.
    for (int seed : plot->seedType) taken += seed != 0;
    if (taken >= plot->maxNum) return;
    const std::string& text = info->tmp->id();
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole id must be a number: "12" passes, while "12a" stops early and an empty id gives an
    // error, and both return here.
    if (ec != std::errc() || end != text.data() + text.size()) return;
    plot->PlanteSeed(id);
    if (auto* weapon = GetComponent<Weapon>()) weapon->UseAnimation();
    UsedUp();
}

void CameraRayForUsingItem::UsedUp() {
    if (PlayerInfo::mInstance) PlayerInfo::mInstance->AttackFPSUseView();
    ClearUseButton();
}
