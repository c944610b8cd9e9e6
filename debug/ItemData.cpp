/*
 * Draws a label over the item and a pick-up button for as long as showInfo is set; pressing the
 * button destroys the whole game object.
 */
#include "debug/ItemData.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"

void ItemData::Start() {
    showInfo = false;
}

// The look ray sets it again in every frame it sees the item.
void ItemData::FixedUpdate() {
    showInfo = false;
}

void ItemData::OnGUI() {
    if (!showInfo) return;
    if (auto* camera = engine::Camera::main()) {
        const auto p = camera->WorldToScreenPoint(transform()->position());
        // The screen point counts y upward and the label downward, hence the flip.
        engine::Gui::Label({p.x, static_cast<float>(engine::Screen::height()) - p.y, 200, 60},
                           "Press Pickup\n" + name, engine::TextAnchor::MiddleCenter);
    }
    if (engine::Gui::Button({50, 50, 50, 50}, "PickUp")) engine::Object::Destroy(gameObject());
}
