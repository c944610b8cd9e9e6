#pragma once
#include <array>

#include "creatures/CreatureGround.h"
#include "creatures/PatrolType.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/RaycastHit.h"

class AIAnimator;

// Walks an idle zombie or dog around its home by one of four patterns, roars when the player is
// near, and turns it home out of water.
class WanderAI : public engine::Behaviour {
public:
    static constexpr float kGroundRay = 100.0f;

    PatrolType enemyType = PatrolType::TwoPiont;
    float distancePiont = 5.0f;
    float wanderTime = 0.0f;
    float wanderTimeCount = 1.0f;
    engine::Vector3 spawnPoint{0.0f};
    std::array<engine::Vector3, 4> fourPiontVector3{};
    // The area whose centre and scale give a FourPiont patroller its four points.
    engine::Ref<engine::Transform> patrolArea;
    engine::Ref<AIAnimator> aiScript;
    engine::RaycastHit hitinfo;
    float wanderDistance = 20.0f;
    float wanderRate = 2.0f;
    float zombieBackTime = 10.0f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;

    void InTheNight();
    engine::Vector3 DetectGround(const engine::Vector3& position) const;
    void FourPiontVector3();
    void ZombieBack();

private:
    void NextStop();
    engine::Vector3 Home() const;

    CreatureGround::WaterWatch mWater;
};
