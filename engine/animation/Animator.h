#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// Runs a controller's states from float, int, bool and trigger parameters; the current state's
// clip events go by name to this object's components as the play head crosses them. `speed` 0
// freezes everything: time, events and transitions.
class Animator : public Behaviour {
public:
    float speed = 1.0f;

    Animator();
    ~Animator() override;

    std::shared_ptr<const AnimatorController> runtimeAnimatorController() const { return mController; }
    // Enters the controller's first state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The controller's name, or empty without one.
    std::string controllerName() const;

    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Enters `stateName` at once; unknown names are ignored.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    void CrossFade(const std::string& stateName, float duration);

    const std::string& currentStateName() const { return mStateName; }
    bool IsInState(const std::string& stateName) const { return mStateName == stateName; }
    float currentStateTime() const { return mClipTime; }
    // Laps played of the current state's clip (1 at its first end).
    float normalizedTime() const;

    // The engine's per-frame advance.
    void Advance(float dt);

private:
    struct Param {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        bool trigger = false;
        bool isInt = false;  // compared as an integer
    };
    const AnimatorController::State* CurrentState() const;
    void Enter(const std::string& stateName, float normalizedTime);
    bool ConditionHolds(const AnimatorController::Condition& c) const;
    bool TakeTransition();
    void AdvanceClip(float dt);

    std::shared_ptr<const AnimatorController> mController;
    std::map<std::string, Param> mParams;
    std::string mStateName;
    float mClipTime = 0.0f;
    float mPlayed = 0.0f;  // unwrapped seconds in the current state
    bool mJustEntered = false;
};

}  // namespace engine
