/*
 * Casts one ray and sorts what it hits into nothing, a car, a world item or anything else, then
 * updates the matching HUD parts. The car test comes first and can end the check; after it, a
 * world item selects pickup and other objects select attack. pickUpItem lasts from the first item
 * hit until LeaveItems clears it, so an item's details are requested once per visit and not on
 * each ray. Start publishes the instance and subscribes to the pick-up event; OnDisable undoes
 * both.
 */
#include "player/CameraRayCheckItemInfo.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/CarBaseLogic.h"
#include "ui/UIGameDirector.h"
#include "ui/UIPlayDirector.h"
#include "world/InstallSaveDataControl.h"
#include "world/LockerLogic.h"
#include "world/SceneItemControl.h"

namespace {

template <typename T>
void ShowOwner(const engine::Ref<T>& widget, bool show) {
    // SetActive is called only when the state differs, so repeated calls with the same value
    // toggle nothing; a null widget is ignored.
    if (widget && widget->gameObject()->activeSelf() != show) widget->gameObject()->SetActive(show);
}

bool Shown(const engine::Ref<engine::Button>& widget) {
    return widget && widget->gameObject()->activeSelf();
}

void HidePickUpLabel() {
    auto* director = UIPlayDirector::mInstance;
    if (director && director->pickUpItemLabel && director->pickUpItemLabel->activeSelf())
        director->pickUpItemLabel->SetActive(false);
}

}  // namespace

void CameraRayCheckItemInfo::Start() {
    mInstance = this;
    UIPlayDirector::OnPickUp.Add(this, &CameraRayCheckItemInfo::OnPickUp);
    mSubscribed = true;
}

// OnDestroy calls this again, so mSubscribed keeps the handler from being removed twice.
void CameraRayCheckItemInfo::OnDisable() {
    if (mSubscribed) UIPlayDirector::OnPickUp.Remove(this, &CameraRayCheckItemInfo::OnPickUp);
    mSubscribed = false;
    if (mInstance == this) mInstance = nullptr;
}

void CameraRayCheckItemInfo::OnDestroy() {
    OnDisable();
}

void CameraRayCheckItemInfo::CheckingRay(engine::Vector3 origin, engine::Vector3 direction) {
    auto* hud = UIGameDirector::mInstance;
    hit = {};
    if (!engine::Physics::Raycast(origin, direction, hit, kRange)) {
        LeaveItems();
        if (hud) {
            hud->HideDynicButton();
            ShowOwner(hud->CarOnBtn, false);
        }
        return;
    }
    engine::GameObject* obj = hit.gameObject();
    if (!obj || !CheckCar(*obj)) return;
    if (obj->CompareTag("SceneItem")) {
        if (auto* item = obj->GetComponent<SceneItemControl>()) {
            item->showInfo = true;
            if (!pickUpItem) {
                pickUpItem = item;
                item->ShowItemPropety();
            }
        }
        at = attackType::pickup;
        TriggerForDynicUIEvent(*obj);
        return;
    }
    LeaveItems();
    at = attackType::attack;
    if (hud) hud->HideDynicButton();
}

bool CameraRayCheckItemInfo::CheckCar(engine::GameObject& obj) {
    auto* hud = UIGameDirector::mInstance;
    if (!obj.CompareTag("Car")) {
        if (hud) ShowOwner(hud->CarOnBtn, false);
        return true;
    }
    // While the car-off button shows, or when no car logic is found above the collider, the check
    // goes on as for an ordinary object.
    if (!hud || Shown(hud->CarOffBtn)) return true;
    auto* car = hit.collider ? hit.collider->GetComponentInParent<CarBaseLogic>() : nullptr;
    if (!car) return true;
    // Durability 0 or less gives false, and CheckingRay then returns with at and pickUpItem as
    // they were.
    if (car->m_carData->durable() <= 0) return false;
    hud->ray_car = car->gameObject();
    ShowOwner(hud->CarOnBtn, true);
    return true;
}

void CameraRayCheckItemInfo::LeaveItems() {
    pickUpItem = nullptr;
    HidePickUpLabel();
}

void CameraRayCheckItemInfo::TriggerForDynicUIEvent(engine::GameObject& obj) {
    // The name must match exactly, clone suffix included. A locker whose save control is not
    // ui_active gets no callback.
    if (obj.name != "Locker(Clone)") {
        if (UIGameDirector::mInstance) UIGameDirector::mInstance->HideDynicButton();
        return;
    }
    auto* save = obj.GetComponent<InstallSaveDataControl>();
    auto* locker = obj.GetComponent<LockerLogic>();
    if (save && save->ui_active && locker) locker->CallbackForRay();
}
