#pragma once
#include <memory>

#include "creatures/EnemyType1.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"

class AnimationEvents;
class CharacterGlobleInfo;
class VisualRange;
class WanderAI;

// The brain of a zombie or dog: hostility from what it hears and sees, then idle, chase, attack
// and go-home over the navigation mesh, landing the hits of its attack clip.
class AIAnimator : public engine::Behaviour {
public:
    static constexpr int EMEMY_NORMAL = 0;
    static constexpr int EMEMY_ROTATION = 1;
    static constexpr int EMEMY_RUN = 2;
    static constexpr int EMEMY_CHASE = 3;
    static constexpr int EMEMY_ATTACK = 4;
    static constexpr int EMEMY_GoBack = 5;
    static constexpr float kHearingRange = 80.0f;
    static constexpr float kJoinDistance = 150.0f;
    static constexpr float kRoarDistance = 20.0f;
    // Room left between the creature's body and its target's when it closes in, above the few
    // centimetres an agent may run past where it was told to stop.
    static constexpr float kBodyGap = 0.2f;
    static constexpr const char* kSandbagName = "Sandbag(Clone)";
    static constexpr const char* kCarHitSoundPath = "Sounds/car/CarBeAttack";

    AIAnimator();

    EnemyType1 enemyType = EnemyType1::Enemy1;
    int state = EMEMY_NORMAL;
    bool isValue = false;
    bool beAttack = false;
    bool joinEvent = false;
    bool InWater = false;
    bool isAttackSandbox = false;
    bool isFollowSignal = false;

    // The target: the player, or a sandbag or signal shell that lures the creature.
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Transform> target;
    engine::Vector3 myway{0.0f};
    engine::Ref<engine::Transform> targetObject;
    engine::Ref<CharacterGlobleInfo> characterGlobleInfo;

    float zombieAttackDistance = 3.0f;
    float realAttackDistance = 3.0f;
    float attackHigh = 3.0f;
    int zombieAttackPower = 20;
    float walkSpeed = 3.0f;
    float runSpeed = 8.0f;
    float escapeDistance = 20.0f;
    float maxBackDistance = 100.0f;
    float waitTimeZombie = 0.1f;
    float waitTimeZombieBuy = 0.1f;
    float zombieChaseTime = 10.0f;
    float linearAudibilityThreshold = 0.05f;
    engine::Vector3 offset{0.0f};
    float time_Count = 0.0f;

    std::shared_ptr<engine::AudioClip> zombieChase;
    std::shared_ptr<engine::AudioClip> zombieAttack;
    std::shared_ptr<engine::AudioClip> zombieTrigger;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<WanderAI> wanderAI;
    engine::Ref<VisualRange> visualRange;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<AnimationEvents> animationEvents;

    void Awake() override;
    void Start() override;
    void Update() override;

    void setEmemyState(int newState);
    void UpdateEmenyState();
    void updateEnemyType0();
    void updateEnemyType1() { UpdateEmenyState(); }
    void updateEnemyType2();
    void AIEmemy();
    void ZomibeThinkTime();
    void ZombieTime();
    void ZombieTimeShot();
    void AttackHighDistance();
    void ZombieAttack();
    void AttackSoon();
    void ZombieEventAttackPlayer();
    void WaitForDogDistance();

    // Back to the player, passive, when a luring sandbag or shell is gone.
    void ReleaseLostTarget();
    // Ground distance from the target at which the creature's body touches the target's.
    float BodyContactDistance() const;

private:
    float TargetDistance() const;
    bool WaitingAttack() const;
    bool TargetIsSandbag() const;
    void GoHome();
    void CheckWater();
    void SetWander(bool on);
    void HitPlayer();
    void HitSandbag();
};
