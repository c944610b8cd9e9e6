#pragma once
#include "engine/Behaviour.h"

// Removes a dropped or thrown item after a while.
class SceneItemDestroyTimer : public engine::Behaviour {
public:
    static constexpr float kLifetime = 900.0f;

    void Start() override;
};
