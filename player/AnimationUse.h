#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Receives the weapon's clip requests on a view's animated object and plays each named clip
// stretched to the duration asked for; the take-in clip locks out the other requests for 0.29 s.
class AnimationUse : public engine::Behaviour {
public:
    static constexpr float kTakeInLock = 0.29f;

    AnimationUse();

    std::string Idle = "Idle";
    std::string Reload = "Reload";
    std::string Shoot = "Fire";
    std::string TakeIn = "TakeIn";
    std::string TakeOut = "TakeOut";
    std::string Use = "Use";
    float FireAnimationSpeed = 1.0f;
    float TakeInOutSpeed = 1.0f;
    std::string PlayThis;
    engine::Ref<engine::GameObject> player;
    bool isPlayingTakeInAnimation = false;

    virtual void Fire(float fireTime);
    virtual void Useing(float useTime);
    virtual void Reloading(float reloadTime);
    virtual void takeIn();
    virtual void takeOut();

private:
    engine::Routine TakeInRoutine();
};
