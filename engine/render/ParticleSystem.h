#pragma once
#include "engine/Component.h"

namespace engine {

// Headless particle emitter: only its play state and clock. A system that does not loop finishes
// once its last particles could have died (duration + startLifetime).
class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    float startLifetime = 5.0f;
    bool loop = true;
    bool playOnAwake = true;

    ParticleSystem();
    ~ParticleSystem() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Advances by `t` seconds at once and leaves the system paused, as a caller that simulates
    // every frame owns its clock. `restart` begins from zero first.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return mState == State::Playing; }
    bool isPaused() const { return mState == State::Paused; }
    bool isStopped() const { return mState == State::Stopped; }
    float time() const { return mTime; }

    void Awake() override;
    // The engine's per-frame advance.
    void Advance(float dt);

private:
    enum class State { Stopped, Playing, Paused };
    template <typename Fn>
    void ForTree(bool withChildren, Fn fn);
    void Finish();

    State mState = State::Stopped;
    float mTime = 0.0f;
};

}  // namespace engine
