/*
 * Lets the player open a locker by tapping an icon above it. Trigger contact sets istrigger,
 * Update tests for a press while it is set, and OnGUI draws the icon at the same anchor.
 */
#include "world/LockerLogic.h"

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "inventory/UILockerDirector.h"
#include "world/InstallSaveDataControl.h"
#include "world/TapIcon.h"

void LockerLogic::Start() {
    openLockerIcon = engine::Resources::Load<engine::Texture2D>(kIconPath);
    // A sphere collider already on the object is kept with its own radius and trigger setting.
    if (!GetComponent<engine::SphereCollider>()) {
        auto* trigger = gameObject()->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(kRadius);
    }
    cam = engine::Camera::main();
}

engine::Vector3 LockerLogic::IconAnchor() const {
    return transform()->position() + engine::Vector3(0.0f, kIconHeight, 0.0f);
}

void LockerLogic::OnTriggerStay(engine::Collider* other) {
    // Checked again on each stay call, so the icon follows the camera's direction while the player
    // stands still.
    if (other && other->CompareTag("Player"))
        istrigger = TapIcon::IsFacedOnMainScreen(cam.get(), transform()->position());
}

void LockerLogic::OnTriggerExit(engine::Collider* other) {
    // A car leaving also hides the icon, though just the player can bring it up.
    if (other && (other->CompareTag("Player") || other->CompareTag("Car"))) istrigger = false;
}

void LockerLogic::Update() {
    if (istrigger && TapIcon::Pressed(cam.get(), IconAnchor())) CallbackForRay();
}

void LockerLogic::OnGUI() {
    if (istrigger) TapIcon::Draw(cam.get(), IconAnchor(), openLockerIcon);
}

void LockerLogic::CallbackForRay() {
    // Passes this locker's save component, which tells the shared locker screen which locker was
    // tapped.
    if (UILockerDirector::mInstance)
        UILockerDirector::mInstance->CallBackForLockerUIBtn(GetComponent<InstallSaveDataControl>());
}
