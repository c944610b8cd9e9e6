/*
 * Turns the player's entry, stay and exit at the fire's trigger into warmth and a cooking icon.
 * OnTriggerStay sets canFireFood, which Update reads to take a tap and OnGUI to draw the icon,
 * both at IconAnchor so that the tap box follows the picture. Warmth goes through CampfireLogic
 * and does not depend on where the player looks.
 */
#include "world/StaticCampfirelogic.h"

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "ui/UIGameDirector.h"
#include "world/CampfireLogic.h"
#include "world/TapIcon.h"

namespace {

bool IsPlayer(const engine::Collider* c) {
    return c && c->CompareTag("Player");
}

}  // namespace

void StaticCampfirelogic::Start() {
    canFireFood = false;
    fireFood = engine::Resources::Load<engine::Texture2D>(CampfireLogic::kCookIconPath);
    // A player who is already beside the fire when it starts is warmed here, without the tip shown
    // on entry.
    if (CampfireLogic::PlayerWithin(transform()->position(), CampfireLogic::kRadius))
        CampfireLogic::SetWarm(true);
    cam = engine::Camera::main();
}

engine::Vector3 StaticCampfirelogic::IconAnchor() const {
    return transform()->position() + engine::Vector3(0.0f, CampfireLogic::kCookIconHeight, 0.0f);
}

void StaticCampfirelogic::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    CampfireLogic::WarmthTip();
    CampfireLogic::SetWarm(true);
}

void StaticCampfirelogic::OnTriggerStay(engine::Collider* other) {
    // Worked out again on each stay call, so turning away or leaving the main screen hides the
    // icon.
    if (IsPlayer(other)) canFireFood = TapIcon::IsFacedOnMainScreen(cam.get(), transform()->position());
}

void StaticCampfirelogic::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (canFireFood) {
        if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToMainView();
        canFireFood = false;
    }
    CampfireLogic::SetWarm(false);
}

void StaticCampfirelogic::Update() {
    if (canFireFood && UIGameDirector::mInstance && TapIcon::Pressed(cam.get(), IconAnchor()))
        UIGameDirector::mInstance->ToCampfireView();
}

void StaticCampfirelogic::OnGUI() {
    if (canFireFood) TapIcon::Draw(cam.get(), IconAnchor(), fireFood);
}
