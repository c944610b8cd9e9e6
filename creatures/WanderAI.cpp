/*
 * Moves the creature from stop to stop: Update waits until the agent has arrived, lets the pause
 * run out, then NextStop draws the next pause and picks a target by enemyType. ZombieBack runs
 * last each frame, so a return from water replaces a target just chosen. Both need the agent on
 * the nav mesh; off it, Update does nothing.
 */
#include "creatures/WanderAI.h"

#include "creatures/AIAnimator.h"
#include "creatures/CreatureGround.h"
#include "data/GameConfigurate.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

using engine::Random;
using engine::Vector3;

void WanderAI::Start() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    transform()->SetEulerAngles({0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f});
    spawnPoint = DetectGround(transform()->position() + CreatureGround::OffsetWithinScale(*transform()));
    anim = gameObject()->GetComponentInChildren<engine::Animator>();
    aiScript = gameObject()->GetComponent<AIAnimator>();
    if (enemyType == PatrolType::FourPiont) FourPiontVector3();
    // A creature that missed the nav mesh is removed, except in Test mode, where it stays.
    if (agent && agent->isOnNavMesh()) {
        agent->SetDestination(Home());
    } else if (!GameConfigurate::Test) {
        engine::Object::Destroy(gameObject());
    }
}

Vector3 WanderAI::Home() const {
    // Without an AIAnimator there is no stored home, and the current position stands in for it.
    return aiScript ? aiScript->myway : transform()->position();
}

void WanderAI::FourPiontVector3() {
    if (!patrolArea) return;
    const Vector3 c = patrolArea->position();
    const Vector3 s = patrolArea->localScale();
    // A centre at x 10, z 10 with scale 8 by 4 gives x 14 and 6, then z 12 and 8.
    fourPiontVector3 = {c + Vector3(s.x / 2.0f, 0.0f, 0.0f), c - Vector3(s.x / 2.0f, 0.0f, 0.0f),
                        c + Vector3(0.0f, 0.0f, s.z / 2.0f), c - Vector3(0.0f, 0.0f, s.z / 2.0f)};
}

Vector3 WanderAI::DetectGround(const Vector3& position) const {
    return CreatureGround::Below(gameObject(), position, kGroundRay);
}

void WanderAI::Update() {
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    if (aiScript) aiScript->ZombieTimeShot();
    // The pause is counted only at the stop, so the walk itself takes nothing from it.
    if (agent->remainingDistance() == 0.0f) {
        wanderTime += engine::Time::deltaTime;
        if (wanderTime > wanderTimeCount) NextStop();
    }
    ZombieBack();
}

void WanderAI::NextStop() {
    wanderTime = 0.0f;
    // A FourPiont patroller rests up to 3 seconds. The others have an even chance of resting 20 to
    // 30 seconds or of moving on in the next frame.
    if (enemyType == PatrolType::FourPiont)
        wanderTimeCount = Random::Range(0.0f, 3.0f);
    else
        wanderTimeCount = Random::Range(0, 100) >= 50 ? Random::Range(20.0f, 30.0f) : 0.0f;

    switch (enemyType) {
        case PatrolType::TwoPiont:
            spawnPoint = DetectGround(CreatureGround::LegBehind(*transform(), distancePiont));
            break;
        case PatrolType::RandomPiont:
            spawnPoint = DetectGround(CreatureGround::LegAhead(*transform(), distancePiont));
            break;
        case PatrolType::FourPiont:
            spawnPoint = DetectGround(fourPiontVector3[Random::Range(0, 4)]);
            break;
        case PatrolType::Static:
            // Returns before SetDestination, so the creature stays put; ZombieBack can still move
            // it.
            return;
    }
    agent->SetDestination(spawnPoint);
}

void WanderAI::ZombieBack() {
    const Vector3 here = transform()->position();
    if (mWater.Due(here) && CreatureGround::OverWater(gameObject(), here, hitinfo)) {
        spawnPoint = DetectGround(Home());
        agent->SetDestination(spawnPoint);
    }
}

void WanderAI::InTheNight() {
    if (enemyType != PatrolType::Static) return;
    // Half of the standing creatures start to walk, split evenly between the two patterns: a
    // quarter each. Nothing in this class makes them stand again.
    if (Random::Range(0, 100) < 50)
        enemyType = Random::Range(0, 10) <= 4 ? PatrolType::RandomPiont : PatrolType::TwoPiont;
}
