#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

// The map screen: moves the player's marker over the picture of the play area and turns the
// heading arrow. The play area is not square and the world origin is not at its centre, so each
// half-axis has its own scale.
class UIMapDirector : public engine::Behaviour {
public:
    // The picture's size in interface units, and how far the play area reaches from the world
    // origin on each side (negative side first).
    static constexpr engine::Vector2 kMapSize{530.0f, 500.0f};
    static constexpr engine::Vector2 kFixX{440.0f, 480.0f};
    static constexpr engine::Vector2 kFixZ{450.0f, 470.0f};
    static constexpr float kArrowAngle = 25.0f;

    engine::Ref<engine::GameObject> mapObj;
    engine::Ref<engine::GameObject> pointObj;
    engine::Ref<engine::GameObject> arrowMianObj;
    engine::Ref<engine::GameObject> m_player;
    engine::Vector3 m_position{0.0f};
    engine::Vector3 m_rotation{0.0f};
    engine::Vector2 size_mapIcon{kMapSize};
    engine::Vector2 size_mapIcon_half{kMapSize * 0.5f};
    engine::Vector2 size_fix_x{kFixX};
    engine::Vector2 size_fix_z{kFixZ};
    engine::Vector2 off_arrowIcon{0.0f, 10.0f};
    engine::Vector2 pos_new{0.0f};

    void Start() override;
    void Update() override;

    // Where a world point lies on the map, before the marker's offset.
    engine::Vector2 MapPoint(const engine::Vector3& world) const;
    // The arrow's turn about the screen's normal for a heading, in degrees.
    static float ArrowAngle(float yaw) { return kArrowAngle - yaw; }

private:
    engine::Ref<engine::RectTransform> rect_point;
};
