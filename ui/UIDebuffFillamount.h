#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "player/DebuffType.h"

// An affliction's remaining time as a fill; the cold one also tints its icon.
class UIDebuffFillamount : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> image_cold;
    DebuffType mDebuffType = DebuffType::none;
    engine::Color cold_color{0.0f, 150.0f / 255.0f, 1.0f, 1.0f};

    void Awake() override;
    void Update() override;
};
