/*
 * Runs a creature's hostility and its state machine. Update first acts on enemyType: Enemy0
 * wanders, Enemy1 chases, attacks or goes home, Enemy2 only stops wandering. It then drops an
 * idle, unprovoked creature to Enemy0, listens for the player, and steers and turns the agent.
 * setEmemyState makes a state's animator, agent and target settings together. Hits come from
 * outside this loop: the attack clip's events reach ZombieAttack through AnimationEvents, whose
 * waitAttack flag also holds back switching between chase and attack.
 */
#include "creatures/AIAnimator.h"

#include <cmath>

#include "creatures/AgentFacing.h"
#include "creatures/AnimationEvents.h"
#include "creatures/HearingTest.h"
#include "creatures/VisualRange.h"
#include "creatures/WanderAI.h"
#include "creatures/ZombieIncident.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "player/CarBaseLogic.h"
#include "player/CharacterGlobleInfo.h"
#include "player/DeBuffControl.h"
#include "player/PlayerInfo.h"
#include "world/SandboxLogic.h"
#include "world/UIRefreshDirector.h"

using engine::Vector3;

namespace {

// Leaves height out, because UpdateEmenyState compares it separately with attackHigh.
float Ground(const Vector3& a, const Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

bool PlayerDrives(const engine::Ref<CharacterGlobleInfo>& info) {
    return info && info->isDrive;
}

}  // namespace

AIAnimator::AIAnimator() {
    Method("AttackSoon", &AIAnimator::AttackSoon);
    Method("WaitForDogDistance", &AIAnimator::WaitForDogDistance);
}

// Keeps the starting values: waitTimeZombieBuy refills the sensing countdown, and
// realAttackDistance is what Update writes back whenever the player is not driving. A later change
// to zombieAttackDistance alone is therefore overwritten.
void AIAnimator::Awake() {
    anim = gameObject()->GetComponentInChildren<engine::Animator>();
    waitTimeZombieBuy = waitTimeZombie;
    realAttackDistance = zombieAttackDistance;
}

void AIAnimator::Start() {
    joinEvent = false;
    // The home that GoBack returns to and maxBackDistance is measured from, so the creature must
    // be in place before Start runs.
    myway = transform()->position();
    navMeshAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    wanderAI = gameObject()->GetComponent<WanderAI>();
    visualRange = gameObject()->GetComponent<VisualRange>();
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    animationEvents = gameObject()->GetComponentInChildren<AnimationEvents>(true);
    state = EMEMY_NORMAL;
    auto* tagged = engine::GameObject::FindWithTag("Player");
    if (tagged) targetObject = tagged->transform();
    // Spawned copies cannot name the scene's player: they take the one tagged.
    if (!player) player = tagged;
    if (player) characterGlobleInfo = player->GetComponent<CharacterGlobleInfo>();
    AttackHighDistance();
}

// Sets the greatest height difference at which an attack may start. Names must match exactly;
// other controllers, or no animator at all, get 3.0. Awake must have found the animator first.
void AIAnimator::AttackHighDistance() {
    const std::string controller = anim ? anim->controllerName() : std::string();
    if (controller == "DogTwo" || controller == "DogOne")
        attackHigh = 2.1f;
    else if (controller == "DogZombie")
        attackHigh = 2.6f;
    else if (controller == "NoHandZombie")
        attackHigh = 3.1f;
    else if (controller == "zombie_1")
        attackHigh = 4.0f;
    else
        attackHigh = 3.0f;
}

// A missing target reads as distance 0, which would pass for very near, so ZombieTimeShot and
// ZombieEventAttackPlayer test player first.
float AIAnimator::TargetDistance() const {
    return player ? engine::Math::Distance(player->transform()->position(), transform()->position()) : 0.0f;
}

bool AIAnimator::WaitingAttack() const {
    return animationEvents && animationEvents->waitAttack;
}

bool AIAnimator::TargetIsSandbag() const {
    return player && player->name == kSandbagName;
}

void AIAnimator::ReleaseLostTarget() {
    enemyType = EnemyType1::Enemy0;
    // This may find nothing; Update then stops early and tries again on the next frame.
    player = engine::GameObject::FindWithTag("Player");
    isAttackSandbox = false;
    isFollowSignal = false;
    if (player) characterGlobleInfo = player->GetComponent<CharacterGlobleInfo>();
}

void AIAnimator::Update() {
    if (UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh) return;
    // A sandbag or shell destroyed out of the release radius leaves nothing to follow.
    if (!player) ReleaseLostTarget();
    if (!player) return;
    const Vector3 here = transform()->position();
    // Measured to the current target, which may be a lure, while AIEmemy listens for targetObject,
    // the tagged player found in Start.
    const float distance = engine::Math::Distance(player->transform()->position(), here);

    switch (enemyType) {
        case EnemyType1::Enemy2:
            updateEnemyType2();
            break;
        case EnemyType1::Enemy1:
            UpdateEmenyState();
            break;
        case EnemyType1::Enemy0:
            updateEnemyType0();
            break;
    }

    // Hostility ends only in the normal state with nothing heard, seen or provoking. isValue still
    // holds the previous frame's hearing here, since AIEmemy runs below.
    if (state == EMEMY_NORMAL && enemyType != EnemyType1::Enemy0 && !isValue &&
        !(visualRange && visualRange->haveSomething) && !beAttack)
        enemyType = EnemyType1::Enemy0;

    if (distance < kHearingRange)
        AIEmemy();
    else
        isValue = false;

    // Only chase and attack set a target. Its position is sent again each frame because it moves,
    // and GoBack is excluded so that the way home set by setEmemyState is not replaced.
    if (target && distance > zombieAttackDistance && navMeshAgent && navMeshAgent->enabled() &&
        navMeshAgent->isOnNavMesh() && state != EMEMY_GoBack)
        navMeshAgent->SetDestination(target->position());

    // While attacking, UpdateEmenyState turns the creature to its target instead; two turns in one
    // frame would work against each other.
    if (navMeshAgent && navMeshAgent->enabled() && navMeshAgent->isOnNavMesh() && state != EMEMY_ATTACK)
        AgentFacing::Turn(*transform(), *navMeshAgent);

    if (PlayerDrives(characterGlobleInfo)) {
        // Only a reach of exactly 2.0 is lengthened to 3.8 while the player drives; after that the
        // test no longer matches, and the other branch restores the real reach on leaving the car.
        if (zombieAttackDistance == 2.0f) zombieAttackDistance = 3.8f;
    } else {
        zombieAttackDistance = realAttackDistance;
    }
}

// Calls SetEnabled only on a real change, as the states ask for this every frame.
void AIAnimator::SetWander(bool on) {
    if (wanderAI && wanderAI->enabled() != on) wanderAI->SetEnabled(on);
}

void AIAnimator::updateEnemyType0() {
    setEmemyState(EMEMY_NORMAL);
    if (wanderAI && !wanderAI->enabled() && !isValue && !(visualRange && visualRange->haveSomething))
        wanderAI->SetEnabled(true);
    // The agent's remaining path picks the animation: 1.0 while there is way to go, 0.1 once it
    // has arrived.
    if (state != EMEMY_GoBack && wanderAI && wanderAI->enabled() && navMeshAgent) {
        navMeshAgent->speed = walkSpeed;
        if (navMeshAgent->isOnNavMesh() && anim)
            anim->SetFloat("Speed", navMeshAgent->remainingDistance() > 0.0f ? 1.0f : 0.1f);
    }
}

void AIAnimator::updateEnemyType2() {
    SetWander(false);
}

void AIAnimator::AIEmemy() {
    // Hearing matters only to an idle creature; in the other states isValue keeps its last value
    // until the target is out of hearing range.
    if (state != EMEMY_NORMAL) return;
    float audibility = 0.0f;
    if (HearingTest::WithinHearingRange(transform(), offset, linearAudibilityThreshold, targetObject.get(),
                                        audibility)) {
        ZomibeThinkTime();
        isValue = true;
    } else {
        isValue = false;
    }
}

void AIAnimator::ZomibeThinkTime() {
    // Wandering stops on the first sensed frame, before the countdown has made the creature
    // hostile.
    SetWander(false);
    if (enemyType != EnemyType1::Enemy0) return;
    // Never reset when sensing stops: 0.1 s of sensing in all turns the creature.
    waitTimeZombie -= engine::Time::deltaTime;
    // With the default 0.1 and frames of 0.04 s the countdown goes 0.06, 0.02, -0.02, so the third
    // call turns the creature. The refill serves the next time it has become passive.
    if (waitTimeZombie <= 0.0f) {
        waitTimeZombie = waitTimeZombieBuy;
        enemyType = EnemyType1::Enemy1;
        if (audioSource && zombieTrigger) audioSource->PlayOneShot(zombieTrigger);
    }
}

void AIAnimator::setEmemyState(int newState) {
    // Repeating a state is ignored, so the entry steps below run once per change. A creature going
    // home can leave that state only for normal, which keeps chase and attack requests from
    // turning it round halfway.
    if (newState == state || (state == EMEMY_GoBack && newState != EMEMY_NORMAL)) return;
    state = newState;
    auto* agent = navMeshAgent.get();
    switch (state) {
        case EMEMY_NORMAL:
            if (anim) {
                anim->SetFloat("Speed", 0.1f);
                anim->SetBool("Attack", false);
            }
            if (agent) {
                agent->speed = walkSpeed;
                agent->stoppingDistance = 0.0f;
            }
            target = nullptr;
            break;
        case EMEMY_CHASE:
            if (anim) {
                anim->SetFloat("Speed", 6.0f);
                anim->SetBool("Attack", false);
            }
            if (agent) agent->speed = runSpeed;
            target = player ? player->transform() : nullptr;
            // The chase sound starts at once only on a draw of 0; otherwise ZombieTime plays it
            // later.
            if (engine::Random::Range(0, 3) == 0 && audioSource) {
                audioSource->clip = zombieChase;
                audioSource->Play();
            }
            break;
        case EMEMY_ATTACK:
            if (anim) {
                anim->SetBool("Attack", true);
                anim->SetFloat("Speed", 0.0f);
            }
            if (agent) {
                agent->speed = 2.0f;
                // Lets the agent halt at striking reach; WaitForDogDistance may shorten this
                // during the clip. Chase does not touch it, while normal and GoBack put it back to
                // 0.
                agent->stoppingDistance = zombieAttackDistance;
            }
            target = player ? player->transform() : nullptr;
            break;
        case EMEMY_GoBack:
            if (anim) {
                anim->SetFloat("Speed", 6.0f);
                anim->SetBool("Attack", false);
            }
            if (agent) {
                agent->speed = runSpeed;
                agent->stoppingDistance = 0.0f;
                // Sent once on entry, since Update sends no destination during GoBack.
                if (agent->enabled()) agent->SetDestination(myway);
            }
            target = nullptr;
            break;
        default:
            break;
    }
}

// Both flags must be cleared, or they would keep the creature engaged beyond escapeDistance once
// it is home. Calling this again on the way is harmless.
void AIAnimator::GoHome() {
    setEmemyState(EMEMY_GoBack);
    beAttack = false;
    joinEvent = false;
}

// Needs a player, which Update has checked. The later tests override the earlier ones: a chase
// chosen at the top still becomes GoBack in the same frame if the creature is too far from home or
// the player is dead.
void AIAnimator::UpdateEmenyState() {
    SetWander(false);
    const Vector3 here = transform()->position();
    const Vector3 there = player->transform()->position();
    const float ground = Ground(there, here);
    const float height = std::abs(there.y - here.y);
    const float home = engine::Math::Distance(here, myway);

    // With escapeDistance 20 and a target 25 away, only beAttack or joinEvent keeps the chase
    // going; without them the creature goes home. In water and within 20, neither branch runs and
    // the state stays.
    if ((ground <= escapeDistance || beAttack || joinEvent) && !InWater) {
        // A target 2 away on the ground but 5 higher fails an attackHigh of 3, so the creature
        // chases rather than strikes. A signal being followed is never attacked.
        if (ground <= zombieAttackDistance && !isFollowSignal && height <= attackHigh) {
            // During the lock-out after a hit the state is left alone, so the creature does not
            // flicker between attack and chase.
            if (!WaitingAttack()) setEmemyState(EMEMY_ATTACK);
        } else if (state != EMEMY_GoBack && !WaitingAttack()) {
            setEmemyState(EMEMY_CHASE);
        }
    } else if (ground > escapeDistance) {
        GoHome();
    }

    // joinEvent lifts the escape limit, so it has to end together with the incident that set it.
    if (!ZombieIncident::IsRunning() && joinEvent) {
        joinEvent = false;
        setEmemyState(EMEMY_GoBack);
    }

    // Without a PlayerInfo the value 1 stands for a living player, so its absence does not send
    // creatures home.
    const float hp = PlayerInfo::mInstance ? PlayerInfo::mInstance->hp : 1.0f;
    if (home >= maxBackDistance || hp <= 0.0f) GoHome();

    if (state == EMEMY_CHASE) {
        if (audioSource && !audioSource->isPlaying()) {
            audioSource->clip = zombieChase;
            ZombieTime();
        }
    } else if (state == EMEMY_ATTACK) {
        if (target) {
            const Vector3 look = target->position() - here;
            // A zero-length direction gives no rotation to look along, so the turn is skipped when
            // both stand on one point.
            if (engine::Math::Magnitude(look) > engine::Math::Epsilon)
                transform()->SetRotation(engine::Math::Slerp(transform()->rotation(),
                                                             engine::Math::LookRotation(look),
                                                             engine::Time::deltaTime * 2.0f));
        }
    } else if (state == EMEMY_GoBack) {
        // Arrival is the only way out of the water flag, so a creature that entered water ignores
        // its target until it is home.
        if (navMeshAgent && navMeshAgent->isOnNavMesh() && navMeshAgent->remainingDistance() == 0.0f &&
            home <= maxBackDistance) {
            setEmemyState(EMEMY_NORMAL);
            InWater = false;
        }
    }

    CheckWater();
}

// Looks once the count passes one second rather than every frame, to save raycasts.
void AIAnimator::CheckWater() {
    time_Count += engine::Time::deltaTime;
    if (time_Count <= 1.0f) return;
    time_Count = 0.0f;
    engine::RaycastHit hit;
    const Vector3 from = transform()->position() + Vector3(0.0f, 30.0f, 0.0f);
    // Starting 30 above and running 50 down, the ray reaches 20 below the creature. Collide lets
    // trigger volumes count as water, and the creature itself is left out so that its own collider
    // cannot stop the ray.
    if (engine::Physics::Raycast(from, engine::Math::Down, hit, 50.0f, ~0,
                                 engine::QueryTriggerInteraction::Collide, {gameObject()}) &&
        hit.gameObject()->CompareTag("Inwater")) {
        InWater = true;
        GoHome();
    }
}

// Plays whatever clip the caller has set, once zombieChaseTime has run out, then waits another 10
// s. The countdown moves only when this is called: in a chase, while the source is silent.
void AIAnimator::ZombieTime() {
    zombieChaseTime -= engine::Time::deltaTime;
    if (zombieChaseTime <= 0.0f) {
        zombieChaseTime = 10.0f;
        if (audioSource) audioSource->Play();
    }
}

// Shares its countdown with the chase sound, so each call takes one frame's time off the same 10
// s.
void AIAnimator::ZombieTimeShot() {
    if (!player || TargetDistance() > kRoarDistance) return;
    if (audioSource) audioSource->clip = zombieChase;
    ZombieTime();
}

// beAttack keeps the creature chasing beyond escapeDistance until GoHome clears it. A creature
// going home or busy with a sandbag does not react.
void AIAnimator::AttackSoon() {
    if (state == EMEMY_GoBack || TargetIsSandbag()) return;
    enemyType = EnemyType1::Enemy1;
    beAttack = true;
}

void AIAnimator::ZombieEventAttackPlayer() {
    if (state == EMEMY_GoBack || TargetIsSandbag() || !player || TargetDistance() > kJoinDistance) return;
    enemyType = EnemyType1::Enemy1;
    joinEvent = true;
}

// AnimationEvents calls this before it sets waitAttack; with the order reversed, the first test
// would discard every hit.
void AIAnimator::ZombieAttack() {
    if (WaitingAttack() || !player) return;
    if (player->CompareTag("Player")) {
        // Driving, the blow lands on the car the player sits in, never on the player.
        if (PlayerDrives(characterGlobleInfo)) {
            if (auto* car = characterGlobleInfo->cur_carBase.get()) {
                car->ZombieAttackCar(zombieAttackPower);
                engine::AudioSource::PlayClipAtPoint(
                    engine::Resources::Load<engine::AudioClip>(kCarHitSoundPath), transform()->position());
            }
            return;
        }
        HitPlayer();
        return;
    }
    // Other targets, such as a signal shell, take no damage.
    if (TargetIsSandbag()) HitSandbag();
}

// For zombie_1 the two draws are separate: 39 or less fractures and 29 or less bleeds, so one blow
// can do both. Other creatures bleed the player on 9 or less. The damage itself does not depend on
// the draws.
void AIAnimator::HitPlayer() {
    if (audioSource) {
        audioSource->clip = zombieAttack;
        audioSource->Play();
    }
    auto* debuff = player->GetComponent<DeBuffControl>();
    const int r = engine::Random::Range(0, 100);
    if (anim && anim->controllerName() == "zombie_1") {
        if (r <= 39 && debuff) debuff->FractureDamage();
        if (engine::Random::Range(0, 100) <= 29 && debuff) debuff->BleedDamage();
    } else if (r <= 9 && debuff) {
        debuff->BleedDamage();
    }
    if (auto* info = player->GetComponent<PlayerInfo>()) info->Hurt(zombieAttackPower);
}

void AIAnimator::HitSandbag() {
    auto* sandbag = player->GetComponent<SandboxLogic>();
    if (!sandbag) return;
    if (sandbag->Durability() >= 0) sandbag->BeAttack(zombieAttackPower);
    // Durability is read again after the blow, so the hit that uses it up also ends the sandbag
    // attack.
    if (sandbag->Durability() <= 0) isAttackSandbox = false;
}

// Sets the full striking reach during the lock-out, and otherwise lets the agent close in until
// the bodies touch.
void AIAnimator::WaitForDogDistance() {
    // Closing in for the bite ends where the bodies meet: the agent knows nothing of the player's
    // capsule and would walk on into it, under the player.
    if (navMeshAgent)
        navMeshAgent->stoppingDistance = WaitingAttack() ? zombieAttackDistance : BodyContactDistance();
}

// A box 2 long at scale 1 gives 1.0, a player radius of 0.5 adds to that, and with the 0.2 gap the
// result is 1.7. The box is preferred to the capsule, and a body without the collider asked for
// adds nothing. The absolute scale keeps mirrored models from shortening the distance.
float AIAnimator::BodyContactDistance() const {
    float reach = kBodyGap;
    const Vector3 scale = transform()->lossyScale();
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>())
        reach += box->size().z * 0.5f * std::abs(scale.z);
    else if (auto* capsule = gameObject()->GetComponent<engine::CapsuleCollider>())
        reach += capsule->radius() * std::abs(scale.x);
    if (auto* body = player ? player->GetComponent<engine::CharacterController>() : nullptr)
        reach += body->radius() * std::abs(player->transform()->lossyScale().x);
    return reach;
}
