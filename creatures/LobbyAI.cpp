/*
 * Walks an agent in short legs: Update waits for arrival, lets a brief pause run out, then
 * NextStop picks the next ground point and sends the agent there. Start looks up the components,
 * and no leg begins without an enabled agent on the navmesh.
 */
#include "creatures/LobbyAI.h"

#include "creatures/AgentFacing.h"
#include "creatures/CreatureGround.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

using engine::Random;
using engine::Vector3;

void LobbyAI::Start() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    transform()->SetEulerAngles({0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f});
    spawnPoint = DetectGround(transform()->position() + CreatureGround::OffsetWithinScale(*transform()));
    anim = gameObject()->GetComponentInChildren<engine::Animator>();
    if (agent) agent->avoidancePriority = Random::Range(0, 100);
}

Vector3 LobbyAI::DetectGround(const Vector3& position) const {
    return CreatureGround::Below(gameObject(), position, kGroundRay);
}

void LobbyAI::Update() {
    if (anim) {
        anim->SetFloat("Speed", 1.0f);
        anim->SetBool("Attack", false);
    }
    if (!agent) return;
    agent->speed = speed;
    // Arrival is tested below as a remaining distance of exactly zero, so the agent must not halt
    // short.
    agent->stoppingDistance = 0.0f;
    if (!agent->enabled() || !agent->isOnNavMesh()) return;
    AgentFacing::Turn(*transform(), *agent);
    if (agent->remainingDistance() != 0.0f) return;
    wanderTime += engine::Time::deltaTime;
    if (wanderTime > wanderTimeCount) NextStop();
}

// Needs a set agent, which Update has checked. With distancePiont 5 a leg is 2.5 to 5 m; TwoPiont
// turns back at each stop, a to-and-fro walk.
void LobbyAI::NextStop() {
    wanderTime = 0.0f;
    wanderTimeCount = Random::Range(0.0f, 0.1f);
    spawnPoint = DetectGround(enemyType == PatrolType::TwoPiont
                                  ? CreatureGround::LegBehind(*transform(), distancePiont)
                                  : CreatureGround::LegAhead(*transform(), distancePiont));
    agent->SetDestination(spawnPoint);
}
