#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"

// The held torch: lights the camera's lamp and burns a point of the item's durability per second.
class TorchLogic : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    float time = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetLamp(bool on) const;
};
