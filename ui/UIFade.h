#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// A one-shot fade from nearly opaque white; hides the parent once clear.
class UIFade : public engine::Behaviour {
public:
    engine::Ref<engine::Image> mImage;
    float speed = 0.5f;
    float a = 0.95f;

    void Awake() override;
    void Update() override;
};
