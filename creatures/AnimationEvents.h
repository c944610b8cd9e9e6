#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class AIAnimator;

// On a creature's model: turns the attack clips' events into hits with a lock-out after each,
// and hands the events meant for the creature object on to its AIAnimator (clip events reach only
// the model's own components).
class AnimationEvents : public engine::Behaviour {
public:
    static constexpr float kManLockSeconds = 0.8f;
    static constexpr float kDogLockMin = 1.2f;
    static constexpr float kDogLockMax = 1.6f;

    AnimationEvents();

    bool waitAttack = false;
    engine::Ref<AIAnimator> aiAnimator;

    void Start() override;

    void Dog_Attack();
    void ZombieMan_Attack();
    void WaitAttack_Dog();
    void WaitAttack_ZombieMan() {}
    void WaitForDogDistance();

private:
    void FindBrain();
    engine::Routine Unlock(float seconds, bool wakeAnimator);
};
