/*
 * Moves each system through stopped, playing and paused, and counts its time. The constructor
 * enrols the system in a live list whose Animation step calls Advance, and the destructor takes it
 * out again. The public controls run one small action on this system alone or on the systems
 * GetComponentsInChildren finds.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LiveList.h"
#include "engine/Time.h"

namespace engine {

ParticleSystem::ParticleSystem() {
    LiveList<ParticleSystem>::Add(this, Engine::Phase::Animation, [](ParticleSystem& s) {
        if (s.gameObject()->activeInHierarchy()) s.Advance(Time::deltaTime);
    });
}

ParticleSystem::~ParticleSystem() {
    LiveList<ParticleSystem>::Remove(this);
}

template <typename Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // Only a stopped system starts from zero; a paused one resumes where it was.
        if (ps.mState == State::Stopped) ps.mTime = 0.0f;
        ps.mState = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.Finish(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        if (ps.mState == State::Playing) ps.mState = State::Paused;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForTree(withChildren, [t, restart](ParticleSystem& ps) {
        if (restart) ps.mTime = 0.0f;
        ps.mState = State::Paused;
        ps.mTime += std::max(t, 0.0f);
        // With loop off and both times at 5, Simulate(12) passes 10, so the system ends stopped at
        // time 0 rather than paused at 12.
        if (!ps.loop && ps.mTime >= ps.duration + ps.startLifetime) ps.Finish();
    });
}

void ParticleSystem::Advance(float dt) {
    if (mState != State::Playing) return;
    mTime += dt;
    if (!loop && mTime >= duration + startLifetime) Finish();
}

void ParticleSystem::Finish() {
    mState = State::Stopped;
    mTime = 0.0f;
}

}  // namespace engine
