/*
 * Mirrors the engine's audio state into OpenAL on each Update: the listener first, then one
 * lasting voice for each playing AudioSource, then a new source for each fresh one-shot in
 * AudioPlayLog. Voices and one-shots share the decoded buffers, which are kept by file name until
 * Close. Until Open succeeds mDevice is null and Update does nothing.
 */
#include "engine/window/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Up to this distance a sound keeps its full gain. With OpenAL's default rolloff of 1, a sound at
// distance 4 plays at 2 / (2 + 2), half the gain.
constexpr float kReferenceDistance = 2.0f;

void Place(unsigned source, const Vector3& position) {
    Vector3 p = AudioOutput::ToOpenAl(position);
    alSource3f(source, AL_POSITION, p.x, p.y, p.z);
}

const Transform* ListenerTransform() {
    if (Camera* main = Camera::main()) return main->transform();
    return nullptr;
}

// The sound libraries report each backend they try on stderr; the one line below says it all.
ALCdevice* OpenQuietly() {
    // Flushed before the switch so that earlier messages still reach the real stderr, and again
    // after opening so that the libraries' buffered text goes to /dev/null.
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    // Redirects only if the old descriptor was saved, as there would be no way back otherwise. The
    // switch holds for the whole process while the device opens.
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (null >= 0) close(null);
    return device;
}

}  // namespace

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open() {
    if (mDevice) return true;
    ALCdevice* device = OpenQuietly();
    if (!device) {
        Log::Warning("sound: no sound device; the game runs on silently");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("sound: the sound device does not start; the game runs on silently");
        return false;
    }
    // Stored only once the context is current, so a failed Open leaves the object closed and can
    // be tried again.
    mDevice = device;
    mContext = context;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return true;
}

void AudioOutput::Close() {
    if (!mDevice) return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (auto& [key, voice] : mVoices) alDeleteSources(1, &voice.al);
    mVoices.clear();
    for (unsigned s : mOneShots) alDeleteSources(1, &s);
    mOneShots.clear();
    for (auto& [file, buffer] : mBuffers)
        if (buffer) alDeleteBuffers(1, &buffer);
    mBuffers.clear();
    // The context is released before it is destroyed, and the device comes last because it cannot
    // close while it has contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(mContext));
    alcCloseDevice(static_cast<ALCdevice*>(mDevice));
    mDevice = mContext = nullptr;
}

unsigned AudioOutput::BufferFor(const std::string& file) {
    if (file.empty()) return 0;
    // A file that failed is stored as 0, so it is neither opened nor logged again on later frames.
    if (auto it = mBuffers.find(file); it != mBuffers.end()) return it->second;
    unsigned buffer = 0;
    SF_INFO info{};
    if (SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info)) {
        if (info.channels >= 1 && info.channels <= 2 && info.frames > 0) {
            // A frame holds one sample per channel: 1000 stereo frames need 2000 shorts, 4000
            // bytes.
            std::vector<short> samples(static_cast<size_t>(info.frames) * info.channels);
            sf_count_t read = sf_readf_short(sf, samples.data(), info.frames);
            alGenBuffers(1, &buffer);
            // The size counts the frames really read, so a short read does not add a silent tail.
            alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(read * info.channels * sizeof(short)), info.samplerate);
        }
        sf_close(sf);
    }
    if (!buffer) Log::Warning("sound: cannot decode {}; the clip stays silent", file);
    mBuffers[file] = buffer;
    return buffer;
}

unsigned AudioOutput::NewSource() {
    unsigned s = 0;
    alGenSources(1, &s);
    alSourcef(s, AL_REFERENCE_DISTANCE, kReferenceDistance);
    return s;
}

void AudioOutput::Update() {
    if (!mDevice) return;
    UpdateListener();
    UpdateVoices();
    StartOneShots();
}

void AudioOutput::UpdateListener() {
    alListenerf(AL_GAIN, AudioListener::pause ? 0.0f : AudioListener::volume());
    const Transform* t = ListenerTransform();
    Vector3 position = t ? t->position() : Vector3(0.0f);
    Vector3 forward = ToOpenAl(t ? t->forward() : Math::Forward);
    Vector3 up = ToOpenAl(t ? t->up() : Math::Up);
    Vector3 p = ToOpenAl(position);
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    // OpenAL expects the forward vector first, then up, in one array of six.
    float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioOutput::UpdateVoices() {
    const auto& all = AudioSource::all();
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        // The key is only compared, never followed, since its object may be gone. The Ref is
        // checked as well, because a new source could appear at the same address.
        if (!it->second.source || std::find(all.begin(), all.end(), it->first) == all.end()) {
            alDeleteSources(1, &it->second.al);
            it = mVoices.erase(it);
        } else {
            ++it;
        }
    }
    for (AudioSource* source : all) {
        bool sounding = source->isActiveAndEnabled() && source->isPlayingClip();
        auto it = mVoices.find(source);
        if (!sounding) {
            // The voice is stopped but kept, ready for the next time this source plays.
            if (it != mVoices.end()) alSourceStop(it->second.al);
            continue;
        }
        unsigned buffer = BufferFor(source->clip->file);
        if (!buffer) continue;
        if (it == mVoices.end())
            it = mVoices.emplace(source, Voice{Ref<AudioSource>(source), NewSource(), -1}).first;
        Voice& voice = it->second;
        Place(voice.al, source->transform()->position());
        alSourcef(voice.al, AL_GAIN, source->mute ? 0.0f : std::max(source->volume, 0.0f));
        // OpenAL accepts only a pitch above zero, so zero and negative values become 0.01.
        alSourcef(voice.al, AL_PITCH, std::clamp(source->pitch, 0.01f, 4.0f));
        alSourcei(voice.al, AL_LOOPING, source->loop ? AL_TRUE : AL_FALSE);
        ALint state = AL_STOPPED;
        alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
        // A count other than the last one seen starts the clip from its beginning; an equal count
        // leaves a finished clip stopped. The stop comes first because OpenAL rejects a new buffer
        // on a playing source.
        if (voice.playCount != source->playCount()) {
            voice.playCount = source->playCount();
            alSourceStop(voice.al);
            alSourcei(voice.al, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcePlay(voice.al);
        } else if (source->isPaused() && state == AL_PLAYING) {
            alSourcePause(voice.al);
        } else if (!source->isPaused() && state == AL_PAUSED) {
            alSourcePlay(voice.al);
        }
    }
}

void AudioOutput::StartOneShots() {
    // Finished one-shot voices go back to OpenAL.
    std::erase_if(mOneShots, [](unsigned s) {
        ALint state = AL_STOPPED;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return false;
        alDeleteSources(1, &s);
        return true;
    });
    const auto& plays = AudioPlayLog::Plays();
    if (plays.size() < mPlaysSeen) mPlaysSeen = 0;  // the log was cleared
    // Only entries added since the last call are started: with 5 seen and 7 in the log, these are
    // indices 5 and 6.
    for (size_t i = mPlaysSeen; i < plays.size(); ++i) {
        const AudioPlay& play = plays[i];
        if (!play.oneShot || !play.clip) continue;
        unsigned buffer = BufferFor(play.clip->file);
        if (!buffer) continue;
        unsigned s = NewSource();
        // Placed once and not moved again, so the sound stays where it started.
        Place(s, play.position);
        alSourcef(s, AL_GAIN, std::max(play.volume, 0.0f));
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(s);
        mOneShots.push_back(s);
    }
    // Skipped entries count as seen too, so a clip that cannot play is not tried again each frame.
    mPlaysSeen = plays.size();
}

}  // namespace engine
