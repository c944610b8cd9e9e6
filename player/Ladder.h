#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// A climbable ladder: an object tagged "Ladder" with a trigger volume and two end markers.
class Ladder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ladderBottom;
    engine::Ref<engine::GameObject> ladderTop;
    // Bottom to top in world space, not normalised.
    engine::Vector3 climbDirection{0.0f};

    void Start() override;
    engine::Vector3 ClimbDirection() const { return climbDirection; }
};
