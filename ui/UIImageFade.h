#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// A red pulse: the image's colour moves towards red and back towards clear.
class UIImageFade : public engine::Behaviour {
public:
    float speed = 3.0f;
    engine::Ref<engine::Image> m_img;
    bool forward = false;

    void Awake() override;
    void Update() override;
};
