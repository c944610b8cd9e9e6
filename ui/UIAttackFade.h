#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// The hit flash: its image's alpha rises to opaque and fades out, then the object hides.
class UIAttackFade : public engine::Behaviour {
public:
    float time_max = 0.5f;
    float fade_speed = 2.4f;
    bool is_active = false;
    engine::Ref<engine::Image> m_image;
    float _time = 0.0f;
    engine::Color _color{1, 1, 1, 1};
    bool is_inverse = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
