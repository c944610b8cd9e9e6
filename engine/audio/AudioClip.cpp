/*
 * Learns a clip's length by walking a WAV file's chunks without reading the samples. The data
 * chunk's size divided by the byte rate gives seconds, so the format chunk has to come before it.
 * Any failure yields the fallback length and leaves the file name empty.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// WAV numbers are little-endian. Going through unsigned char keeps bytes of 128 and above from
// spreading their sign into the higher bits.
uint32_t ReadU32(const char* p) {
    return static_cast<uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// Seconds of sound in a RIFF/WAVE file, or a negative value when it is not one.
float WavSeconds(std::ifstream& in) {
    char header[12];
    if (!in.read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return -1.0f;
    uint32_t byteRate = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        uint32_t size = ReadU32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return -1.0f;
            // Bytes per second: a rate of 176400 with 352800 bytes of data gives 2 seconds.
            byteRate = ReadU32(fmt + 8);
            // Chunks are padded to an even size, so a 17 byte chunk has 2 bytes left to skip: one
            // of content and one of padding.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return -1.0f;
            return static_cast<float>(static_cast<double>(size) / byteRate);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return -1.0f;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::string& file,
                                              float fallbackLength) {
    std::ifstream in(file, std::ios::binary);
    float seconds = in ? WavSeconds(in) : -1.0f;
    auto clip = std::make_shared<AudioClip>(name, seconds >= 0.0f ? seconds : fallbackLength);
    if (seconds >= 0.0f) clip->file = file;
    return clip;
}

}  // namespace engine
