/*
 * Each frame maps the player's world x and z onto the picture and turns the arrow by yaw.
 */
#include "ui/UIMapDirector.h"

#include "engine/Transform.h"

void UIMapDirector::Start() {
    size_mapIcon = kMapSize;
    size_mapIcon_half = kMapSize * 0.5f;
    if (pointObj) rect_point = pointObj->GetComponent<engine::RectTransform>();
    m_player = engine::GameObject::FindWithTag("Player");
    if (rect_point) rect_point->anchoredPosition = {0.0f, 0.0f};
}

engine::Vector2 UIMapDirector::MapPoint(const engine::Vector3& world) const {
    // The divisors are positive, so the sign survives: x = 240 gives 265 * 240 / 480 = 132.5, and
    // x = -220 gives 265 * -220 / 440 = -132.5.
    float x = size_mapIcon_half.x * (world.x / (world.x > 0.0f ? size_fix_x.y : size_fix_x.x));
    float y = size_mapIcon_half.y * (world.z / (world.z > 0.0f ? size_fix_z.y : size_fix_z.x));
    return {x, y};
}

void UIMapDirector::Update() {
    if (!m_player) return;
    m_position = m_player->transform()->position();
    m_rotation = m_player->transform()->eulerAngles();
    pos_new = MapPoint(m_position);
    if (rect_point) rect_point->anchoredPosition = pos_new + off_arrowIcon;
    if (arrowMianObj) arrowMianObj->transform()->SetEulerAngles({0.0f, 0.0f, ArrowAngle(m_rotation.y)});
}
