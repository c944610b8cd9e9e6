/*
 * Each frame projects the follow anchor through the main camera and moves this object's
 * RectTransform there, as long as UINPCDirector has a current NPC.
 */
#include "creatures/NPCUI.h"

#include <glm/glm.hpp>

#include "creatures/NPCBase.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "inventory/UINPCDirector.h"

void NPCUI::Start() {
    mRect = GetComponent<engine::RectTransform>();
    m_camera = engine::Camera::main();
}

void NPCUI::Update() {
    auto* screen = UINPCDirector::mInstance;
    NPCBase* npc = screen ? screen->curNPC.get() : nullptr;
    // The NPC may have gone with its scene part, or the anchor with it: the button has nothing to
    // point at then.
    if (!npc || !follow) {
        gameObject()->SetActive(false);
        return;
    }
    npc_transform = npc->transform();
    if (!m_camera) m_camera = engine::Camera::main();
    if (!m_camera || !mRect) return;
    const auto* eye = m_camera->transform();
    const engine::Vector3 toNpc = npc_transform->position() - eye->position();
    // Height is left out of the offset. An NPC behind the camera or almost beside it leaves the
    // button where it last was.
    if (glm::dot(eye->forward(), engine::Vector3(toNpc.x, 0.0f, toNpc.z)) <= 0.2f) return;
    const engine::Vector3 point = m_camera->WorldToScreenPoint(follow->position());
    // Pixels become an offset from the centre of a 1136 by 640 layout: x 1440 on a 1920 wide
    // screen gives (0.75 - 0.5) * 1136 = 284.
    rect_anchor = {(point.x / static_cast<float>(engine::Screen::width()) - 0.5f) * 1136.0f,
                   (point.y / static_cast<float>(engine::Screen::height()) - 0.5f) * 640.0f};
    mRect->anchoredPosition = rect_anchor;
}
