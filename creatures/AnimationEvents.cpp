/*
 * Turns attack clip events on the model into calls on the parent's AIAnimator. A hit sets
 * waitAttack, and the Unlock coroutine clears it after a delay; events in between land no hit, and
 * AIAnimator reads the same flag to hold its state.
 */
#include "creatures/AnimationEvents.h"

#include "creatures/AIAnimator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

AnimationEvents::AnimationEvents() {
    Method("Dog_Attack", &AnimationEvents::Dog_Attack);
    Method("ZombieMan_Attack", &AnimationEvents::ZombieMan_Attack);
    Method("WaitAttack_Dog", &AnimationEvents::WaitAttack_Dog);
    Method("WaitAttack_ZombieMan", &AnimationEvents::WaitAttack_ZombieMan);
    Method("WaitForDogDistance", &AnimationEvents::WaitForDogDistance);
}

void AnimationEvents::Start() {
    waitAttack = false;
    FindBrain();
}

// Also called from the events, so a brain missing at Start is looked for again.
void AnimationEvents::FindBrain() {
    if (aiAnimator) return;
    if (auto* parent = transform()->parent()) aiAnimator = parent->gameObject()->GetComponent<AIAnimator>();
}

void AnimationEvents::Dog_Attack() {
    if (waitAttack) return;
    FindBrain();
    if (aiAnimator) aiAnimator->ZombieAttack();
    // Set only after the call, because ZombieAttack does nothing while this flag is up.
    waitAttack = true;
    StartCoroutine(Unlock(engine::Random::Range(kDogLockMin, kDogLockMax), true));
}

void AnimationEvents::ZombieMan_Attack() {
    if (waitAttack) return;
    FindBrain();
    if (aiAnimator) aiAnimator->ZombieAttack();
    waitAttack = true;
    StartCoroutine(Unlock(kManLockSeconds, false));
}

// Freezes the pose until the Unlock started by Dog_Attack sets the speed back to 1.
void AnimationEvents::WaitAttack_Dog() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->speed = 0.0f;
}

void AnimationEvents::WaitForDogDistance() {
    FindBrain();
    if (aiAnimator) aiAnimator->WaitForDogDistance();
}

engine::Routine AnimationEvents::Unlock(float seconds, bool wakeAnimator) {
    co_await engine::WaitForSeconds{seconds};
    waitAttack = false;
    // Only the dog's clip is frozen, so the man's lock-out leaves the animator's speed alone.
    if (!wakeAnimator) co_return;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->speed = 1.0f;
}
