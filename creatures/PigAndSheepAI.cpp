/*
 * Drives a farm animal over the nav mesh. Update picks the behaviour each frame: during an
 * incident an infected animal tries Charge and falls back to Graze when it sees nobody, otherwise
 * it just grazes. Graze and Charge both end in ZombieBack, whose destination therefore replaces
 * theirs when the animal is over water. escape, JoinEventZombie and AnimalAttack are called from
 * outside and act through the same agent, animator and flags.
 */
#include "creatures/PigAndSheepAI.h"

#include "creatures/AgentFacing.h"
#include "creatures/AnimalEvents.h"
#include "creatures/CreatureGround.h"
#include "creatures/VisualRange.h"
#include "creatures/ZombieIncident.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/PlayerInfo.h"

using engine::Random;
using engine::Vector3;

void PigAndSheepAI::Awake() {
    agent = gameObject()->GetComponent<engine::NavMeshAgent>();
}

void PigAndSheepAI::Start() {
    myWay = transform()->position();
    anim = gameObject()->GetComponentInChildren<engine::Animator>();
    spawnPoint = DetectGround(myWay + CreatureGround::OffsetWithinScale(*transform()));
    // An animal that did not land on the nav mesh could not move, so it is removed and the rest of
    // the setup is skipped.
    if (agent && agent->isOnNavMesh()) {
        agent->SetDestination(spawnPoint);
    } else {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (anim) anim->SetBool("Walk", true);
    player = engine::GameObject::FindWithTag("Player");
    visualRange = gameObject()->GetComponent<VisualRange>();
    // The component sits on the animator's own object and gets a pointer back to this AI; one
    // already there is left as it is.
    if (anim && !anim->gameObject()->GetComponent<AnimalEvents>())
        anim->gameObject()->AddComponent<AnimalEvents>()->aiAnimator = this;
}

Vector3 PigAndSheepAI::DetectGround(const Vector3& position) const {
    return CreatureGround::Below(gameObject(), position, kGroundRay);
}

void PigAndSheepAI::Animate(bool walk, bool run, bool attack) {
    if (!anim) return;
    anim->SetBool("Walk", walk);
    anim->SetBool("Run", run);
    anim->SetBool("Attack", attack);
}

void PigAndSheepAI::Update() {
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    if (ZombieIncident::IsRunning() && isEventZombie) {
        // Sight is added only once it is needed; the branch below removes it again when the
        // incident is over.
        if (!visualRange) visualRange = gameObject()->AddComponent<VisualRange>();
        if (Charge()) return;
        // Clears the 1.9 that Charge may have set: Graze counts the animal as arrived only at a
        // remaining distance of 0.
        agent->stoppingDistance = 0.0f;
        Graze();
        return;
    }
    agent->stoppingDistance = 0.0f;
    if (visualRange) {
        engine::Object::Destroy(visualRange.get());
        visualRange = nullptr;
    }
    isEventZombie = false;
    Graze();
}

// The infected run at a player they see and bite within reach.
bool PigAndSheepAI::Charge() {
    if (!visualRange->haveSomething || !player) return false;
    const Vector3 here = transform()->position(), there = player->transform()->position();
    const Vector3 look = there - here;
    // LookRotation needs a direction, so an animal standing exactly on the player keeps its
    // heading.
    if (engine::Math::Magnitude(look) > engine::Math::Epsilon)
        transform()->SetRotation(engine::Math::Slerp(
            transform()->rotation(), engine::Math::LookRotation(look), engine::Time::deltaTime * 2.0f));
    // Reach is measured on the ground plane, so a player 1.5 away but higher up still counts as
    // within 2.0.
    if (glm::length(engine::Vector2(look.x, look.z)) > kBiteReach) {
        agent->SetDestination(there);
        Animate(false, true, false);
        agent->speed = runSpeed;
    } else {
        agent->stoppingDistance = 1.9f;
        Animate(false, false, true);
    }
    ZombieBack();
    return true;
}

void PigAndSheepAI::Graze() {
    AgentFacing::Turn(*transform(), *agent);
    if (agent->remainingDistance() > 0.0f) {
        // While fleeing, the run animation from escape is kept; arrival clears isRun and brings
        // back walking speed.
        if (!isRun) Animate(true, false, false);
    } else {
        isRun = false;
        Animate(false, false, false);
        agent->speed = walkSpeed;
        wanderTime += engine::Time::deltaTime;
        if (wanderTime > wanderTimeCount) {
            wanderTime = 0.0f;
            // The next pause lasts up to 4 seconds. Integer ranges leave out their upper bound, so
            // each axis of the new target moves by -4 to 3 whole units.
            wanderTimeCount = Random::Range(0.0f, 4.0f);
            spawnPoint =
                DetectGround(transform()->position() + Vector3(static_cast<float>(Random::Range(-4, 4)), 0.0f,
                                                               static_cast<float>(Random::Range(-4, 4))));
            agent->SetDestination(spawnPoint);
        }
    }
    ZombieBack();
}

void PigAndSheepAI::ZombieBack() {
    const Vector3 here = transform()->position();
    if (mWater.Due(here) && CreatureGround::OverWater(gameObject(), here, hitinfo)) {
        // myWay is the position at Start, so the animal turns back to where it was placed.
        spawnPoint = DetectGround(myWay);
        agent->SetDestination(spawnPoint);
    }
}

void PigAndSheepAI::escape() {
    if (isEventZombie || !agent) return;
    spawnPoint =
        DetectGround(transform()->position() + Vector3(static_cast<float>(Random::Range(-25, 25)), 0.0f,
                                                       static_cast<float>(Random::Range(-25, 25))));
    if (agent->isOnNavMesh()) agent->SetDestination(spawnPoint);
    Animate(false, true, false);
    isRun = true;
    agent->speed = runSpeed;
}

void PigAndSheepAI::JoinEventZombie() {
    // 0 to 50 are 51 of the 100 possible draws; the flag lasts only while an incident runs, since
    // Update clears it otherwise.
    isEventZombie = Random::Range(0, 100) <= 50;
}

void PigAndSheepAI::AnimalAttack() {
    if (auto* info = player ? player->GetComponent<PlayerInfo>() : nullptr) info->Hurt(animalAttack);
}
