#include "creatures/WanderAI.h"

#include <cmath>

#include "creatures/AIAnimator.h"
#include "data/GameConfigurate.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"

using engine::Random;
using engine::Vector3;

void WanderAI::Start() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
    transform()->SetEulerAngles({0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f});
    const Vector3 scale = transform()->localScale();
    const int hx = static_cast<int>(std::floor(scale.x / 2.0f)),
              hz = static_cast<int>(std::floor(scale.z / 2.0f));
    spawnPoint =
        DetectGround(transform()->position() + Vector3(static_cast<float>(Random::Range(-hx, hx)), 0.0f,
                                                       static_cast<float>(Random::Range(-hz, hz))));
    anim = gameObject()->GetComponentInChildren<engine::Animator>();
    aiScript = gameObject()->GetComponent<AIAnimator>();
    if (enemyType == PatrolType::FourPiont) FourPiontVector3();
    if (agent && agent->isOnNavMesh()) {
        agent->SetDestination(Home());
    } else if (!GameConfigurate::Test) {
        engine::Object::Destroy(gameObject());
    }
}

Vector3 WanderAI::Home() const {
    return aiScript ? aiScript->myway : transform()->position();
}

void WanderAI::FourPiontVector3() {
    if (!patrolArea) return;
    const Vector3 c = patrolArea->position();
    const Vector3 s = patrolArea->localScale();
    fourPiontVector3 = {c + Vector3(s.x / 2.0f, 0.0f, 0.0f), c - Vector3(s.x / 2.0f, 0.0f, 0.0f),
                        c + Vector3(0.0f, 0.0f, s.z / 2.0f), c - Vector3(0.0f, 0.0f, s.z / 2.0f)};
}

Vector3 WanderAI::DetectGround(const Vector3& position) const {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(position, engine::Math::Down, hit, kGroundRay,
                                 engine::LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore, {gameObject()}))
        return hit.point;
    return position;
}

void WanderAI::Update() {
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    if (aiScript) aiScript->ZombieTimeShot();
    if (agent->remainingDistance() == 0.0f) {
        wanderTime += engine::Time::deltaTime;
        if (wanderTime > wanderTimeCount) NextStop();
    }
    ZombieBack();
}

void WanderAI::NextStop() {
    wanderTime = 0.0f;
    if (enemyType == PatrolType::FourPiont)
        wanderTimeCount = Random::Range(0.0f, 3.0f);
    else
        wanderTimeCount = Random::Range(0, 100) >= 50 ? Random::Range(20.0f, 30.0f) : 0.0f;

    const Vector3 here = transform()->position();
    const Vector3 e = transform()->eulerAngles();
    switch (enemyType) {
        case PatrolType::TwoPiont: {
            const auto behind = engine::Math::Euler(e.x, e.y + 180.0f, e.z);
            spawnPoint =
                DetectGround(here + behind * Vector3(0.0f, 0.0f, distancePiont * Random::Range(0.5f, 1.0f)));
            break;
        }
        case PatrolType::RandomPiont: {
            const auto turn = engine::Math::Euler(e.x, e.y + Random::Range(-60.0f, 60.0f), e.z);
            spawnPoint =
                DetectGround(here + turn * engine::Math::Forward * distancePiont * Random::Range(0.5f, 1.0f));
            break;
        }
        case PatrolType::FourPiont:
            spawnPoint = DetectGround(fourPiontVector3[Random::Range(0, 4)]);
            break;
        case PatrolType::Static:
            return;
    }
    agent->SetDestination(spawnPoint);
}

void WanderAI::ZombieBack() {
    // Water underfoot changes only with the place: a creature that has not moved is not cast for.
    const Vector3 here = transform()->position();
    if (mWaterChecked && engine::Math::Distance(here, mWaterCheckedAt) < kWaterCheckStep) return;
    mWaterChecked = true;
    mWaterCheckedAt = here;
    const Vector3 from = here + Vector3(0.0f, 40.0f, 0.0f);
    if (engine::Physics::Raycast(from, engine::Math::Down, hitinfo, 100.0f, ~0,
                                 engine::QueryTriggerInteraction::Collide, {gameObject()}) &&
        hitinfo.gameObject()->CompareTag("Inwater")) {
        spawnPoint = DetectGround(Home());
        agent->SetDestination(spawnPoint);
    }
}

void WanderAI::InTheNight() {
    if (enemyType != PatrolType::Static) return;
    if (Random::Range(0, 100) < 50)
        enemyType = Random::Range(0, 10) <= 4 ? PatrolType::RandomPiont : PatrolType::TwoPiont;
}
