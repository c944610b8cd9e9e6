#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"

// A zombie strolling through the start menu's scene: two patrol patterns, no senses.
class LobbyAI : public engine::Behaviour {
public:
    enum class PatrolType { TwoPiont = 0, RandomPiont = 1 };
    static constexpr float kGroundRay = 1000.0f;

    PatrolType enemyType = PatrolType::TwoPiont;
    float speed = 1.0f;
    float distancePiont = 5.0f;
    float wanderTime = 0.0f;
    float wanderTimeCount = 1.0f;
    engine::Vector3 spawnPoint{0.0f};
    float wanderDistance = 20.0f;
    float wanderRate = 2.0f;
    float zombieBackTime = 10.0f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;
    engine::Vector3 DetectGround(const engine::Vector3& position) const;

private:
    void NextStop();
};
