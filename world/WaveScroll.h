#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/render/Material.h"

// The moving water surface: its texture sways and the surface bobs.
class WaveScroll : public engine::Behaviour {
public:
    float speed_x = 0.1f;
    float speed_y = 0.1f;
    float speed_z = 0.1f;
    std::shared_ptr<engine::Material> mat;

    void Start() override;
    void Update() override;
};
