#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound by name and length. Content registers clips under their resource paths.
class AudioClip {
public:
    std::string name;
    float length = 0.0f;  // seconds
    std::string file;     // the sound file that was read; empty for a silent clip

    AudioClip() = default;
    AudioClip(std::string n, float seconds) : name(std::move(n)), length(seconds) {}

    // A clip named `name` whose length comes from a WAV file's header; a missing or unreadable file
    // gives a silent clip of `fallbackLength`.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::string& file,
                                              float fallbackLength);
};

}  // namespace engine
