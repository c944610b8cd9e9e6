/*
 * Plays clips by moving each enabled state's time forward and sending the events passed on the way
 * to the game object. The constructor joins a live list run in the Animation phase, which calls
 * Advance while the component is active and enabled. Play leaves a single state enabled, but
 * Advance handles several.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LiveList.h"
#include "engine/Time.h"

namespace engine {

namespace {

void Send(GameObject* go, const AnimationEvent& e) {
    // A parameter of 0 is still sent; only a missing one selects the call without an argument.
    if (e.floatParameter)
        go->SendMessage(e.functionName, *e.floatParameter);
    else
        go->SendMessage(e.functionName);
}

}  // namespace

Animation::Animation() {
    LiveList<Animation>::Add(this, Engine::Phase::Animation, [](Animation& a) {
        if (a.isActiveAndEnabled()) a.Advance(Time::deltaTime);
    });
}

Animation::~Animation() {
    // The list was given a bare pointer to this object, so it must be taken out before the memory
    // goes.
    LiveList<Animation>::Remove(this);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c, const std::string& name) {
    if (!c) return;
    std::string key = name.empty() ? c->name : name;
    auto state = std::make_unique<AnimationState>();
    state->name = key;
    state->wrapMode = c->wrapMode == WrapMode::Default ? mWrapMode : c->wrapMode;
    state->clip = std::move(c);
    for (auto& s : mStates)
        if (s->name == key) {
            // This frees the old state, so a pointer from GetState must not be kept across a
            // replacement.
            s = std::move(state);
            return;
        }
    mStates.push_back(std::move(state));
    if (clip.empty()) clip = key;
}

AnimationState* Animation::GetState(const std::string& name) {
    return const_cast<AnimationState*>(FindState(name));
}

const AnimationState* Animation::FindState(const std::string& name) const {
    for (auto& s : mStates)
        if (s->name == name) return s.get();
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name.empty() ? clip : name);
    if (!target) return false;
    for (auto& s : mStates)
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0.0f;
        }
    // A state already enabled keeps its time, so calling Play every frame does not restart it.
    if (!target->enabled) {
        target->enabled = true;
        target->justStarted = true;
    }
    return true;
}

bool Animation::CrossFade(const std::string& name, float) {
    return Play(name);
}

void Animation::Rewind() {
    for (auto& s : mStates) {
        s->time = 0.0f;
        s->justStarted = true;
    }
}

void Animation::Rewind(const std::string& name) {
    if (auto* s = GetState(name)) {
        s->time = 0.0f;
        s->justStarted = true;
    }
}

void Animation::Stop() {
    for (auto& s : mStates) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (auto* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = FindState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(mStates.begin(), mStates.end(), [](auto& s) { return s->enabled; });
}

void Animation::SetWrapMode(WrapMode mode) {
    mWrapMode = mode == WrapMode::Default ? WrapMode::Once : mode;
    // Overrides the modes that clips brought with them, too.
    for (auto& s : mStates) s->wrapMode = mWrapMode;
}

void Animation::Start() {
    if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Advance(float dt) {
    // A state first enabled by an event handler during the loop is not in this list and waits for
    // the next frame.
    std::vector<AnimationState*> playing;
    for (auto& s : mStates)
        if (s->enabled) playing.push_back(s.get());
    // A handler may destroy this component and its states with it, so this is checked before the
    // next state is touched.
    Ref<Animation> alive(this);
    for (auto* s : playing) {
        AdvanceState(*s, dt);
        if (!alive) return;
    }
}

void Animation::AdvanceState(AnimationState& s, float dt) {
    float step = dt * s.speed;
    if (step <= 0.0f || !s.clip) return;  // frozen: nothing crossed
    float from = s.time;
    float to = from + step;
    auto crossed = s.clip->EventsCrossed(from, to, s.justStarted, s.wrapMode);
    s.justStarted = false;
    float len = s.clip->length;
    if (to >= len && s.wrapMode != WrapMode::Loop) {
        if (s.wrapMode == WrapMode::ClampForever) {
            // The state stays enabled at its end, so IsPlaying goes on returning true.
            s.time = len;
        } else {
            s.enabled = false;
            s.time = 0.0f;
        }
    } else if (to >= len && len > 0.0f) {
        // With a length of 2, a step of 0.5 from 1.8 reaches 2.3 and wraps to 0.3.
        s.time = std::fmod(to, len);
    } else {
        s.time = to;
    }
    // A handler may stop, restart or destroy us; the rest of this frame's events then lapse.
    Ref<Animation> alive(this);
    // The state is already updated here, so handlers see the time after the step, and a difference
    // from these copies means that a handler changed it.
    const float time = s.time;
    const bool enabled = s.enabled;
    for (const AnimationEvent* e : crossed) {
        Send(gameObject(), *e);
        // The alive test comes first because s is owned by this component. justStarted catches a
        // restart that leaves time and enabled looking the same.
        if (!alive || s.time != time || s.enabled != enabled || s.justStarted) return;
    }
}

}  // namespace engine
