/*
 * Declares a clip player whose requests arrive through virtual methods and whose clip names and
 * take-in speed are public fields.
 */
#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// As AnimationUse without a use clip; its fire clip starts over on every request.
class AnimationTest : public engine::Behaviour {
public:
    static constexpr float kTakeInLock = 0.29f;

    AnimationTest();

    std::string Idle = "Idle";
    std::string Reload = "Reload";
    std::string Shoot = "Fire";
    std::string TakeIn = "TakeIn";
    std::string TakeOut = "TakeOut";
    float FireAnimationSpeed = 1.0f;
    float TakeInOutSpeed = 1.0f;
    std::string PlayThis;
    engine::Ref<engine::GameObject> player;
    // Set by the take-in routine and cleared when its wait ends; Fire and Reloading return at once
    // in between.
    bool isPlayingTakeInAnimation = false;

    virtual void Fire(float fireTime);
    virtual void Reloading(float reloadTime);
    virtual void takeIn();
    virtual void takeOut();

private:
    engine::Routine TakeInRoutine();
};
