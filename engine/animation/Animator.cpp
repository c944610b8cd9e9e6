/*
 * Plays one controller state at a time. Each frame the live list calls Advance, which tries a
 * transition and then moves the clip of whichever state is now current, sending the crossed events
 * to the object. Play, SetController and transitions all go through Enter, which sets both clocks
 * and arms events lying exactly at the start time. Parameters come into being when first set;
 * reading an unknown one gives zero or false.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LiveList.h"
#include "engine/Time.h"

namespace engine {

Animator::Animator() {
    LiveList<Animator>::Add(this, Engine::Phase::Animation, [](Animator& a) {
        if (a.isActiveAndEnabled()) a.Advance(Time::deltaTime);
    });
}

Animator::~Animator() {
    LiveList<Animator>::Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    mController = std::move(controller);
    // With no controller, or one without states, the cleared name leaves no current state and
    // Advance does nothing.
    mStateName.clear();
    if (mController && !mController->states.empty()) Enter(mController->states.front().name, 0.0f);
}

std::string Animator::controllerName() const {
    return mController ? mController->name : std::string();
}

void Animator::SetFloat(const std::string& name, float v) {
    mParams[name].f = v;
    // The last setter decides which field Greater and Less compare; the other field keeps its old
    // value.
    mParams[name].isInt = false;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = mParams.find(name);
    return it == mParams.end() ? 0.0f : it->second.f;
}
void Animator::SetInteger(const std::string& name, int v) {
    mParams[name].i = v;
    mParams[name].isInt = true;
}
int Animator::GetInteger(const std::string& name) const {
    auto it = mParams.find(name);
    return it == mParams.end() ? 0 : it->second.i;
}
void Animator::SetBool(const std::string& name, bool v) {
    mParams[name].b = v;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = mParams.find(name);
    // A pending trigger reads as true here, just as it does for an If condition.
    return it != mParams.end() && (it->second.b || it->second.trigger);
}
void Animator::SetTrigger(const std::string& name) {
    mParams[name].trigger = true;
}
void Animator::ResetTrigger(const std::string& name) {
    auto it = mParams.find(name);
    if (it != mParams.end()) it->second.trigger = false;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (mController && mController->FindState(stateName)) Enter(stateName, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float) {
    // There is no blending: the duration is ignored and the state starts at once from its
    // beginning.
    Play(stateName);
}

float Animator::normalizedTime() const {
    const auto* s = CurrentState();
    // Uses the unwrapped clock, so 3 seconds into a looping 2 second clip gives 1.5.
    return s && s->clip && s->clip->length > 0.0f ? mPlayed / s->clip->length : 0.0f;
}

const AnimatorController::State* Animator::CurrentState() const {
    return mController ? mController->FindState(mStateName) : nullptr;
}

void Animator::Enter(const std::string& stateName, float normalizedTime) {
    mStateName = stateName;
    const auto* s = CurrentState();
    float len = s && s->clip ? s->clip->length : 0.0f;
    // Starting at 0.25 of a 2 second clip sets both clocks to 0.5; negative starts count as 0, and
    // a state without a clip starts at 0.
    mPlayed = std::max(normalizedTime, 0.0f) * len;
    mClipTime = mPlayed;
    mJustEntered = true;
}

bool Animator::ConditionHolds(const AnimatorController::Condition& c) const {
    auto it = mParams.find(c.parameter);
    // A parameter never set compares as zero and false, so IfNot holds for it.
    Param p = it == mParams.end() ? Param{} : it->second;
    using Mode = AnimatorController::ConditionMode;
    switch (c.mode) {
        case Mode::If:
            return p.b || p.trigger;
        case Mode::IfNot:
            return !p.b && !p.trigger;
        case Mode::Greater:
            return (p.isInt ? static_cast<float>(p.i) : p.f) > c.threshold;
        case Mode::Less:
            return (p.isInt ? static_cast<float>(p.i) : p.f) < c.threshold;
        case Mode::Equals:
            return p.i == static_cast<int>(c.threshold);
        case Mode::NotEqual:
            return p.i != static_cast<int>(c.threshold);
    }
    return false;
}

// Transitions from any state are tried first, then those of the current state, in authored order.
bool Animator::TakeTransition() {
    if (!mController) return false;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : mController->transitions) {
            bool fromAny = t.from.empty();
            if ((pass == 0) != fromAny || (!fromAny && t.from != mStateName)) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // target every frame.
            if (fromAny && t.to == mStateName) continue;
            // Counted in laps, so 1.5 waits for the middle of the second lap; a negative value
            // means no wait.
            if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) continue;
            if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                             [&](auto& c) { return ConditionHolds(c); }))
                continue;
            // Triggers are used up only once the whole transition is accepted, so one that fails
            // another condition leaves them set for later frames. Bools keep their value.
            for (const auto& c : t.conditions) ResetTrigger(c.parameter);
            Enter(t.to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    if (speed == 0.0f || !CurrentState()) return;
    // Comes before the clip moves, so this frame's time goes to the newly entered state.
    TakeTransition();
    AdvanceClip(dt);
}

void Animator::AdvanceClip(float dt) {
    const auto* s = CurrentState();
    float step = dt * speed * s->speed;
    // Returning here leaves mJustEntered set, so events at the start time wait for the first step
    // that moves forward.
    if (step <= 0.0f || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    float from = mClipTime;
    float to = from + step;
    auto crossed = clip.EventsCrossed(from, to, mJustEntered, clip.wrapMode);
    mJustEntered = false;
    // Keeps growing after a non-looping clip has reached its end, so exit times of 1 and above can
    // still be met.
    mPlayed += step;
    // With length 2, a step from 1.9 to 2.2 wraps to 0.2; other wrap modes hold the head at 2.
    if (clip.wrapMode == WrapMode::Loop && clip.length > 0.0f)
        mClipTime = std::fmod(to, clip.length);
    else
        mClipTime = std::min(to, clip.length);
    // A handler may switch state or destroy us; the rest of this frame's events then lapse.
    Ref<Animator> alive(this);
    // A copy, because a handler may change mStateName while the loop runs.
    const std::string state = mStateName;
    for (const AnimationEvent* e : crossed) {
        if (e->floatParameter)
            gameObject()->SendMessage(e->functionName, *e->floatParameter);
        else
            gameObject()->SendMessage(e->functionName);
        // The alive test must come first, since members cannot be read once the object is gone.
        // mJustEntered catches a handler that enters the same state again, which the name alone
        // would not show.
        if (!alive || mStateName != state || mJustEntered) return;
    }
}

}  // namespace engine
