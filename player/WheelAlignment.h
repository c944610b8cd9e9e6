#pragma once
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/physics/WheelCollider.h"

// Keeps a visible wheel on its wheel collider: on the ground or hanging, steered and spinning.
class WheelAlignment : public engine::Behaviour {
public:
    engine::Ref<engine::WheelCollider> correspongdingCollider;
    std::shared_ptr<engine::ObjectTemplate> SlipPrefab;
    float RotationValue = 0.0f;  // degrees of spin

    void Update() override;

private:
    uint64_t mPlacedStamp = 0;
    float mPlacedSteer = 0.0f;
};
