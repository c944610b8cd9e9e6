/*
 * Runs a campfire through lighting, burning and going out. While the player stays in the trigger,
 * facing the fire arms either the lighting tap or the cooking tap, depending on whether it burns;
 * Update acts on the armed tap and OnGUI draws its icon. A successful lighting tap starts a timer
 * that ends in ignition, and a repeating tick then uses up fuel until the fire dies. Lighting and
 * dying both store the state text, from which a saved fire is lit again without the flint.
 */
#include "world/CampfireLogic.h"

#include <algorithm>

#include "data/LanguageSeting.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "ui/PropLoadingBar.h"
#include "ui/UIGameDirector.h"
#include "world/InstallSaveDataControl.h"
#include "world/SceneItemControl.h"
#include "world/SceneWeatherControl.h"
#include "world/TapIcon.h"

namespace {

bool IsPlayer(const engine::Collider* c) {
    return c && c->CompareTag("Player");
}

void Tip(int id) {
    if (UIGameDirector::mInstance) UIGameDirector::mInstance->ActiveTipInGame(LanguageSeting::GetString(id));
}

bool Raining() {
    return SceneWeatherControl::mInstance && SceneWeatherControl::mInstance->isRain;
}

}  // namespace

// The flame is looked up here rather than at start, so a campfire restored burning (before it
// starts) shows its fire.
void CampfireLogic::Awake() {
    sceneItemControl = GetComponent<SceneItemControl>();
    if (engine::Transform* fire = transform()->Find("fire_1")) effect = fire->gameObject();
}

void CampfireLogic::Start() {
    // A sphere collider already on the object is kept with its own settings; only a missing one is
    // created as a 5 unit trigger.
    if (!GetComponent<engine::SphereCollider>()) {
        auto* trigger = gameObject()->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(kRadius);
    }
    cam = engine::Camera::main();
    // Second chance for a flame child that was not there yet during Awake.
    if (!effect)
        if (engine::Transform* fire = transform()->Find("fire_1")) effect = fire->gameObject();
    campfireOnIcon = engine::Resources::Load<engine::Texture2D>(kLightIconPath);
    fireFood = engine::Resources::Load<engine::Texture2D>(kCookIconPath);
}

int CampfireLogic::Fuel() const {
    return sceneItemControl ? sceneItemControl->Durability() : 0;
}

void CampfireLogic::SetFuel(int fuel) {
    if (sceneItemControl) sceneItemControl->SetDurability(fuel);
}

bool CampfireLogic::PlayerWithin(const engine::Vector3& position, float radius) {
    for (const engine::Collider* c : engine::Physics::OverlapSphere(position, radius))
        if (IsPlayer(c)) return true;
    return false;
}

void CampfireLogic::SetWarm(bool warm) {
    if (SceneWeatherControl::mInstance) SceneWeatherControl::mInstance->closeCampfire = warm ? 1 : 0;
}

void CampfireLogic::WarmthTip() {
    if (DeBuffControl::mInstance && DeBuffControl::mInstance->coldDebuff) Tip(kTipWarmth);
}

void CampfireLogic::OnTriggerEnter(engine::Collider* other) {
    // An unlit fire ignores entry. If it is lit while the player stands inside, the stay handler
    // takes over the warmth.
    if (!IsPlayer(other) || !isFlame) return;
    WarmthTip();
    SetWarm(true);
}

void CampfireLogic::OnTriggerStay(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    // One facing test serves both states: it arms cooking on a burning fire and lighting on a dead
    // one.
    const bool facing = TapIcon::IsFacedOnMainScreen(cam.get(), transform()->position());
    if (isFlame) {
        SetWarm(true);
        canFireFood = facing;
    } else {
        istrigger = facing;
    }
}

void CampfireLogic::OnTriggerExit(engine::Collider* other) {
    // A departing car disarms the fire just as a departing player does.
    if (!IsPlayer(other) && !(other && other->CompareTag("Car"))) return;
    istrigger = false;
    if (canFireFood) {
        if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToMainView();
        canFireFood = false;
    }
    // Only a burning fire withdraws warmth, so walking past a dead one does not cancel what
    // another fire gives.
    if (isFlame) SetWarm(false);
}

bool CampfireLogic::CookingHere() const {
    return mCookingHere && UIGameDirector::mInstance &&
           UIGameDirector::mInstance->curUIModle == UIModle::campfire;
}

void CampfireLogic::Update() {
    // Re-evaluated each frame so the claim lapses once the cooking screen is left; otherwise this
    // fire could later close a screen opened at another one.
    mCookingHere = CookingHere();
    if (istrigger && !isFlame) TapToLight();
    if (isFlame && canFireFood && UIGameDirector::mInstance &&
        TapIcon::Pressed(cam.get(), transform()->position() + engine::Vector3(0.0f, kCookIconHeight, 0.0f))) {
        UIGameDirector::mInstance->ToCampfireView();
        mCookingHere = true;
    }
}

void CampfireLogic::TapToLight() {
    // Once a tap is accepted, further taps are ignored until ignition resets the flag, so a single
    // lighting timer runs.
    if (isTouched ||
        !TapIcon::Pressed(cam.get(), transform()->position() + engine::Vector3(0.0f, kLightIconHeight, 0.0f)))
        return;
    PlayerInfo* info = PlayerInfo::mInstance;
    // The check comes before the flag is set, so a player without the flint gets the tip and may
    // try again.
    if (!info || !info->tmp || info->tmp->name() != kFlintName) {
        Tip(kTipNoFlint);
        return;
    }
    isTouched = true;
    if (auto bar = engine::Resources::Load<engine::ObjectTemplate>(PropLoadingBar::TemplatePath))
        if (auto* go = bar->Instantiate(engine::Vector3(0.0f), engine::Math::Identity))
            if (auto* loading = go->GetComponent<PropLoadingBar>()) loading->speed = kLightingSeconds;
    // Ignition depends on this timer alone. The loading bar is given the same 2 seconds but is
    // only a display, so the fire still lights if the bar cannot be created.
    Invoke(&CampfireLogic::CampfireOn, kLightingSeconds);
    info->AttackFPSUseView();
}

void CampfireLogic::OnGUI() {
    if (isFlame && canFireFood)
        TapIcon::Draw(cam.get(), transform()->position() + engine::Vector3(0.0f, kCookIconHeight, 0.0f),
                      fireFood);
    if (istrigger && !isFlame)
        TapIcon::Draw(cam.get(), transform()->position() + engine::Vector3(0.0f, kLightIconHeight, 0.0f),
                      campfireOnIcon);
}

void CampfireLogic::Ignite() {
    istrigger = false;
    // Cleared here so the fire can be lit again after it goes out.
    isTouched = false;
    // Fuel is capped at 100 rather than stacked, and a deficit carries over: a fire that ended at
    // -2 after burning 3 per tick starts again with 98.
    SetFuel(std::min(Fuel() + kFuel, kFuel));
    isFlame = true;
    // One tick at a time, however often the fire is lit.
    CancelInvoke(&CampfireLogic::LiveTime);
    InvokeRepeating(&CampfireLogic::LiveTime, kTickSeconds, kTickSeconds);
    if (effect) effect->SetActive(true);
}

void CampfireLogic::CampfireOn() {
    Ignite();
    Tip(kTipLit);
    if (PlayerWithin(transform()->position(), kRadius)) SetWarm(true);
    InstallSaveDataControl::SetState(*this, "1");
}

void CampfireLogic::ActiveFromSaveData(const std::string& data) {
    if (data != "1") return;
    Ignite();
    InstallSaveDataControl::SetState(*this, "1");
    if (PlayerWithin(transform()->position(), kRadius)) SetWarm(true);
}

void CampfireLogic::LiveTime() {
    // The fire goes out on the tick that finds no fuel, not on the one that uses the last of it. A
    // full dry burn takes 50 ticks of 2 and dies on the 51st, about 428 seconds after lighting.
    if (Fuel() > 0) {
        const int burn = Raining() ? kBurnInRain : kBurn;
        SetFuel(Fuel() - burn);
        durTotal += burn;
        return;
    }
    isFlame = false;
    canFireFood = false;
    // Only the cooking screen opened at this fire closes with it; the player may be anywhere else.
    if (CookingHere()) UIGameDirector::mInstance->ToMainView();
    mCookingHere = false;
    CancelInvoke(&CampfireLogic::LiveTime);
    if (effect) effect->SetActive(false);
    // Warmth is withdrawn only if the player is near, since a distant player may be warmed by
    // another fire.
    if (PlayerWithin(transform()->position(), kRadius)) SetWarm(false);
    InstallSaveDataControl::SetState(*this, "0");
    // The test is strict: three full dry burns total exactly 300 and leave the fire in place, and
    // the fourth removes it.
    if (durTotal > kBurntToRemove) Destroy(gameObject());
}
