#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Headless particle emitter: only its play state and clock. A system that does not loop finishes
// once its last particles could have died (duration + startLifetime).
class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    float startLifetime = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    // How the window shows it, as no particle state is kept: with a box, `maxParticles` streaks
    // born over the box (world axes, centred on the object) that move at `startVelocity` for
    // `startLifetime` seconds, as rain or snow; without one, a small rising puff.
    Vector3 shapeBox{0.0f};
    Vector3 startVelocity{0.0f};
    int maxParticles = 8;
    Color startColor{0.85f, 0.85f, 0.8f, 0.5f};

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
