#include "creatures/LobbyAI.h"

#include <cmath>

#include "creatures/AgentFacing.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"

using engine::Random;
using engine::Vector3;

void LobbyAI::Start() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    transform()->SetEulerAngles({0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f});
    const Vector3 scale = transform()->localScale();
    const int hx = static_cast<int>(std::floor(scale.x / 2.0f)),
              hz = static_cast<int>(std::floor(scale.z / 2.0f));
    spawnPoint =
        DetectGround(transform()->position() + Vector3(static_cast<float>(Random::Range(-hx, hx)), 0.0f,
                                                       static_cast<float>(Random::Range(-hz, hz))));
    anim = gameObject()->GetComponentInChildren<engine::Animator>();
    if (agent) agent->avoidancePriority = Random::Range(0, 100);
}

Vector3 LobbyAI::DetectGround(const Vector3& position) const {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(position, engine::Math::Down, hit, kGroundRay,
                                 engine::LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore, {gameObject()}))
        return hit.point;
    return position;
}

void LobbyAI::Update() {
    if (anim) {
        anim->SetFloat("Speed", 1.0f);
        anim->SetBool("Attack", false);
    }
    if (!agent) return;
    agent->speed = speed;
    agent->stoppingDistance = 0.0f;
    if (!agent->enabled() || !agent->isOnNavMesh()) return;
    AgentFacing::Turn(*transform(), *agent);
    if (agent->remainingDistance() != 0.0f) return;
    wanderTime += engine::Time::deltaTime;
    if (wanderTime > wanderTimeCount) NextStop();
}

void LobbyAI::NextStop() {
    wanderTime = 0.0f;
    wanderTimeCount = Random::Range(0.0f, 0.1f);
    const Vector3 here = transform()->position();
    const Vector3 e = transform()->eulerAngles();
    if (enemyType == PatrolType::TwoPiont) {
        const auto behind = engine::Math::Euler(e.x, e.y + 180.0f, e.z);
        spawnPoint =
            DetectGround(here + behind * Vector3(0.0f, 0.0f, distancePiont * Random::Range(0.5f, 1.0f)));
    } else {
        const auto turn = engine::Math::Euler(e.x, e.y + Random::Range(-60.0f, 60.0f), e.z);
        spawnPoint =
            DetectGround(here + turn * engine::Math::Forward * distancePiont * Random::Range(0.5f, 1.0f));
    }
    agent->SetDestination(spawnPoint);
}
