#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

// Keeps the NPC button of the HUD over the current NPC's name anchor while the NPC is in front of
// the camera.
class NPCUI : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> follow;
    engine::Ref<engine::Camera> m_camera;
    engine::Vector2 rect_anchor{0.0f, 0.0f};
    engine::Ref<engine::Transform> npc_transform;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> mRect;
};
