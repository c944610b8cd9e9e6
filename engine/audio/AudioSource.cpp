/*
 * Keeps time for a sound source without producing sound. Play and PlayOneShot start a clock and
 * log the start through Record; the live list then calls Advance each frame, which ends whatever
 * has run out. The main clip has a single play head, while each one-shot only counts down its
 * remaining seconds, so several can overlap.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LiveList.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioPlayLog.h"

namespace engine {

AudioSource::AudioSource() {
    LiveList<AudioSource>::Add(this, Engine::Phase::Animation, [](AudioSource& s) {
        if (s.isActiveAndEnabled()) s.Advance(Time::unscaledDeltaTime);
    });
}

AudioSource::~AudioSource() {
    LiveList<AudioSource>::Remove(this);
}

const std::vector<AudioSource*>& AudioSource::all() {
    return LiveList<AudioSource>::All();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// A disabled source falls silent, as on a device.
void AudioSource::OnDisable() {
    mPlaying = false;
    mPaused = false;
    mOneShots.clear();
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    mPlaying = true;
    mPaused = false;
    // Calling Play on a sounding source restarts it from 0 and counts as a new start.
    mTime = 0.0f;
    ++mPlayCount;
    Record(clip, 1.0f, false);
}

void AudioSource::Stop() {
    mPlaying = false;
    mPaused = false;
    mTime = 0.0f;
    mOneShots.clear();
}

void AudioSource::Pause() {
    // mPlaying stays set, so a paused clip still counts as playing; only its play head stands
    // still.
    if (mPlaying) mPaused = true;
}

void AudioSource::UnPause() {
    mPaused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    mOneShots.push_back({oneShot->length});
    Record(oneShot, volumeScale, true);
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume) {
    if (!clip) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->volume = volume;
    // Comes after the fields are set, since Play needs the clip and Record copies the volume at
    // this moment.
    source->Play();
    Object::Destroy(go, clip->length);
}

bool AudioSource::isPlaying() const {
    if (!mOneShots.empty()) return true;
    if (!mPlaying || !clip) return false;
    return loop || mTime < clip->length;
}

void AudioSource::Advance(float dt) {
    // Pitch scales the clock: 0.1 seconds at pitch 2 uses up 0.2 seconds of sound. A negative
    // pitch stops the clock.
    float step = dt * std::max(pitch, 0.0f);
    // Done before the pause test, so one-shots run on while the main clip is paused.
    for (auto& s : mOneShots) s.remaining -= step;
    mOneShots.erase(
        std::remove_if(mOneShots.begin(), mOneShots.end(), [](auto& s) { return s.remaining <= 0.0f; }),
        mOneShots.end());
    if (!mPlaying || mPaused || !clip) return;
    mTime += step;
    // The length test keeps the loop below from running forever on an empty clip. Subtracting
    // keeps the overshoot: 1.2 in a 1 second clip becomes 0.2.
    if (loop && clip->length > 0.0f) {
        while (mTime >= clip->length) mTime -= clip->length;
    } else if (mTime >= clip->length) {
        mPlaying = false;
        mTime = 0.0f;
    }
}

void AudioSource::Record(const std::shared_ptr<AudioClip>& c, float scale, bool oneShot) {
    AudioPlay play;
    play.clip = c;
    play.position = transform()->position();
    // A muted start is still logged, with volume 0.
    play.volume = (mute ? 0.0f : volume) * scale;
    play.oneShot = oneShot;
    AudioPlayLog::Record(std::move(play));
}

}  // namespace engine
