#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class AudioSource;

// Plays what the audio components play through OpenAL Soft: each source's clip at its object, the
// one-shots where they started, the listener on the main camera with the listener's volume. Clips
// are decoded once by libsndfile; a clip without a file stays silent. Without a sound device the
// game runs on silently.
class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    // False (with one log line) when no device opens.
    bool Open();
    void Close();
    bool isOpen() const { return mDevice != nullptr; }
    // Once a frame, after the engine's tick.
    void Update();

    // Our space looks along +Z, OpenAL's along -Z.
    static Vector3 ToOpenAl(const Vector3& v) { return {v.x, v.y, -v.z}; }

private:
    struct Voice {
        Ref<AudioSource> source;
        unsigned al = 0;
        int playCount = -1;
    };
    unsigned BufferFor(const std::string& file);
    unsigned NewSource();
    void UpdateListener();
    void UpdateVoices();
    void StartOneShots();

    void* mDevice = nullptr;
    void* mContext = nullptr;
    std::map<std::string, unsigned> mBuffers;  // 0: the file does not decode
    std::map<const AudioSource*, Voice> mVoices;
    std::vector<unsigned> mOneShots;
    size_t mPlaysSeen = 0;
};

}  // namespace engine
