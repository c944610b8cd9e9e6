/*
 * Casts two rays a frame, one that flags nearby items to show their info and one that works the
 * button from the health and power of the car it meets, while GetOn and GetOff swap the weapon
 * display for the car window.
 */
#include "debug/CameraRay.h"

#include "debug/Car.h"
#include "debug/ItemData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

engine::Transform* CameraRay::Spot() const {
    return raycastStartSpot ? raycastStartSpot.get() : transform();
}

void CameraRay::Start() {
    Show(button, false);
    Show(leaveButton, false);
}

void CameraRay::Update() {
    const engine::Vector3 forward = Spot()->forward();
    // This ray starts at the component's own position even when raycastStartSpot is set; only its
    // direction comes from the spot.
    for (const auto& hit : engine::Physics::RaycastAll(transform()->position(), forward, kItemRange))
        if (auto* item = hit.gameObject() ? hit.gameObject()->GetComponent<ItemData>() : nullptr)
            item->showInfo = true;

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(Spot()->position(), forward, hit, static_cast<float>(range))) return;
    auto* go = hit.gameObject();
    // The tag and the component are both needed; an object with just one of them leaves the button
    // alone.
    auto* car = go && go->CompareTag("Car") ? go->GetComponent<Car>() : nullptr;
    if (!car) return;
    // A car of exactly 40 leaves the button as it was.
    if (car->carHp > kDriveHp && car->carPower > 0)
        Show(button, true);
    else if (car->carHp < kDriveHp)
        Show(button, false);
}

void CameraRay::GetOn() {
    Show(leaveButton, true);
    Show(weapons, false);
    Show(carWindow, true);
}

void CameraRay::GetOff() {
    Show(weapons, true);
    Show(carWindow, false);
}
