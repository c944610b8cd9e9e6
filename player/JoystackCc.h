#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

// An on-screen stick of the game's own that the scenes keep but never move.
class JoystackCc : public engine::Behaviour {
public:
    float MoveMaxDistance = 80.0f;
    float ActiveMoveDistance = 1.0f;
    engine::Vector3 origin{0.0f};
    engine::Ref<engine::Transform> mTrans;

    void Start() override;
};
