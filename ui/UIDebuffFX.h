#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// An affliction icon that fades down and back up in steps of 0.02 every 0.05 s.
class UIDebuffFX : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    float forward = -1.0f;
    float time = 0.0f;
    engine::Color color{1, 1, 1, 1};

    void Awake() override;
    void Update() override;
    void Fade();
};
