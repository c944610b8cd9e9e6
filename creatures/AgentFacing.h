#pragma once
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

// The agent moves a creature but never turns it: creatures face the way they walk, at the agent's
// angular speed, so that their sight looks ahead.
class AgentFacing {
public:
    static void Turn(engine::Transform& t, const engine::NavMeshAgent& agent) {
        engine::Vector3 v = agent.velocity();
        v.y = 0.0f;
        if (engine::Math::Magnitude(v) < 0.1f) return;
        t.SetRotation(engine::Math::RotateTowards(t.rotation(), engine::Math::LookRotation(v),
                                                  agent.angularSpeed * engine::Time::deltaTime));
    }
};
