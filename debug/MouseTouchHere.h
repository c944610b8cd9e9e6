#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

// Walks its agent to the point of the "Plane" clicked or touched.
class MouseTouchHere : public engine::Behaviour {
public:
    static constexpr float kRange = 100.0f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::NavMeshAgent> agent;
};
