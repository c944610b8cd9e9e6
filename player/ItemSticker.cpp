/*
 * Connects the play buttons to whatever view hangs under this object. Awake subscribes to the
 * button events and OnDisable takes the subscriptions back, with one flag so that a disable
 * followed by a destroy removes them once. Fire press and release share one route, which first
 * asks the aim ray whether the button means attacking or picking up. Use and install go to every
 * matching ray among the children, and the scope button flips the main camera's field of view.
 */
#include "player/ItemSticker.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "player/CameraRayCheckItemInfo.h"
#include "player/CameraRayForInstallItem.h"
#include "player/CameraRayForUsingItem.h"
#include "player/ChainsawGoAttack.h"
#include "player/PlayerInfo.h"
#include "player/Weapon.h"
#include "ui/UIPlayDirector.h"

namespace {

constexpr float kScopeFieldOfView = 20.0f;
constexpr float kPlainFieldOfView = 60.0f;

// Without a ray checker the meaning is unknown, and RouteFire then ignores the button.
attackType FireMeaning(bool& known) {
    known = CameraRayCheckItemInfo::mInstance != nullptr;
    return known ? CameraRayCheckItemInfo::mInstance->at : attackType::nil;
}

void RaisePickUp() {
    if (UIPlayDirector::mInstance) UIPlayDirector::mInstance->GenPickUpEvent();
}

}  // namespace

void ItemSticker::Awake() {
    mInstance = this;
    UIPlayDirector::OnFire.Add(this, &ItemSticker::HandleOnFire);
    UIPlayDirector::OnInstall.Add(this, &ItemSticker::HandleOnInstall);
    UIPlayDirector::OnUse.Add(this, &ItemSticker::HandleOnUse);
    UIPlayDirector::OnAWP.Add(this, &ItemSticker::HandleOnAWP);
    UIPlayDirector::OffFire.Add(this, &ItemSticker::HandleOffFire);
    UIPlayDirector::BackFire.Add(this, &ItemSticker::HandleBackFire);
    mSubscribed = true;
}

// Once disabled the holder stays deaf to the buttons, even if enabled again.
void ItemSticker::OnDisable() {
    if (!mSubscribed) return;
    UIPlayDirector::OnFire.Remove(this, &ItemSticker::HandleOnFire);
    UIPlayDirector::OnInstall.Remove(this, &ItemSticker::HandleOnInstall);
    UIPlayDirector::OnUse.Remove(this, &ItemSticker::HandleOnUse);
    UIPlayDirector::OnAWP.Remove(this, &ItemSticker::HandleOnAWP);
    UIPlayDirector::OffFire.Remove(this, &ItemSticker::HandleOffFire);
    UIPlayDirector::BackFire.Remove(this, &ItemSticker::HandleBackFire);
    mSubscribed = false;
}

void ItemSticker::OnDestroy() {
    OnDisable();
    if (mInstance) mInstance = nullptr;
}

Weapon* ItemSticker::FirstWeapon() const {
    return GetComponentInChildren<Weapon>();
}

// Fire pressed (`down`) or let go: the held weapon's fire flag and a chainsaw's blade, or the
// pick-up event when the aim ray means picking up.
void ItemSticker::RouteFire(bool down) {
    bool known = false;
    const attackType at = FireMeaning(known);
    if (!known) return;
    if (at == attackType::pickup) return RaisePickUp();
    if (at != attackType::attack) return;
    Weapon* weapon = FirstWeapon();
    if (!weapon) return;
    weapon->isfire = down;
    // The full object name is compared, suffix included: a view named plain "Chainsaw" would fire
    // but not move its blade.
    if (weapon->gameObject()->name != "Chainsaw(Clone)") return;
    auto* blade = GetComponentInChildren<ChainsawGoAttack>();
    if (!blade) return;
    if (down)
        blade->ChainGo();
    else
        blade->ChainBack();
}

void ItemSticker::HandleOnFire() {
    RouteFire(true);
}

void ItemSticker::HandleOffFire() {
    RouteFire(false);
}

void ItemSticker::HandleOnUse() {
    for (auto* ray : GetComponentsInChildren<CameraRayForUsingItem>()) ray->OnUseItem();
}

void ItemSticker::HandleOnInstall() {
    auto* info = PlayerInfo::mInstance;
    if (!info || !info->tmp) return;
    const std::string& text = info->tmp->id();
    int id = 0;
    // The id must be the whole text: "105" gives 105, while an empty text, "105a" or a number too
    // large for an int installs nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) return;
    for (auto* ray : GetComponentsInChildren<CameraRayForInstallItem>()) ray->ItemOnInstall(id);
}

void ItemSticker::HandleOnAWP() {
    // Odd presses zoom in and even ones zoom out: the first gives 20, the second 60. The count
    // advances even when there is no main camera.
    ++useCount;
    if (auto* camera = engine::Camera::main())
        camera->fieldOfView = useCount % 2 == 1 ? kScopeFieldOfView : kPlainFieldOfView;
}

void ItemSticker::Fire() {
    for (auto* weapon : GetComponentsInChildren<Weapon>()) weapon->Fire();
}
