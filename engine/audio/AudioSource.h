#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Plays clips from its object's position. Headless nothing is heard: each start is recorded in
// AudioPlayLog, and the source keeps time in real seconds (a paused game does not stop sound), so
// `isPlaying` turns false once the clip's length has passed, unless it loops.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;  // plays whenever the source comes on
    bool mute = false;

    AudioSource();
    ~AudioSource() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // A temporary object at `position` that plays `clip` once and goes away when it ends.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                float volume = 1.0f);

    // The main clip or any one-shot still sounds.
    bool isPlaying() const;
    float time() const { return mTime; }
    bool isPaused() const { return mPaused; }
    // The main clip sounds (one-shots aside).
    bool isPlayingClip() const { return mPlaying && clip; }
    // Counts the starts of the main clip, so that a reader can tell a restart from a clip that
    // plays on.
    int playCount() const { return mPlayCount; }
    // Every source alive, in creation order.
    static const std::vector<AudioSource*>& all();

    void OnEnable() override;
    void OnDisable() override;
    // The engine's per-frame advance.
    void Advance(float dt);

private:
    struct OneShot {
        float remaining;
    };
    void Record(const std::shared_ptr<AudioClip>& c, float scale, bool oneShot);

    bool mPlaying = false;
    bool mPaused = false;
    float mTime = 0.0f;
    int mPlayCount = 0;
    std::vector<OneShot> mOneShots;
};

}  // namespace engine
