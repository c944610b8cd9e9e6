#pragma once
#include "creatures/CreatureGround.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/RaycastHit.h"

class VisualRange;

// A pig or sheep: grazes around its spot, flees when hurt, and during a horror night may turn
// infected, charge the player on sight and bite.
class PigAndSheepAI : public engine::Behaviour {
public:
    static constexpr float kGroundRay = 1000.0f;
    static constexpr float kBiteReach = 2.0f;

    float walkSpeed = 3.5f;
    float runSpeed = 5.0f;
    int animalAttack = 3;
    float wanderTime = 0.0f;
    float wanderTimeCount = 1.0f;
    bool isRun = false;
    bool isEventZombie = false;
    engine::Vector3 myWay{0.0f};
    engine::Vector3 spawnPoint{0.0f};
    engine::Ref<VisualRange> visualRange;
    engine::RaycastHit hitinfo;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> player;

    void Awake() override;
    void Start() override;
    void Update() override;

    void escape();
    void JoinEventZombie();
    void AnimalAttack();
    engine::Vector3 DetectGround(const engine::Vector3& position) const;
    void ZombieBack();

private:
    void Graze();
    bool Charge();
    void Animate(bool walk, bool run, bool attack);

    CreatureGround::WaterWatch mWater;
};
