/*
 * Plays a generated tone through AudioOutput into a wave file and measures what each channel
 * received. The fixture writes the input tone and points OpenAL Soft at a file; the test then
 * steps the engine and updates the output until the clip has run out, closes the device and reads
 * the file back. The settings must be in the environment before the device opens, and the file is
 * complete only after it closes.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/window/AudioOutput.h"
#include "tests/support/EngineTest.h"

namespace {

class AudioOutputTest : public testsupport::EngineTest {
protected:
    // A half-second tone as 16-bit mono.
    std::string WriteTone() {
        auto path = (tempDir() / "tone.wav").string();
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        // Half a second at 22050 Hz is 11025 samples. The step of 0.125 radians gives about 22050
        // * 0.125 / 6.283 = 439 Hz, and the peak of 20000 stays inside the 16-bit limit of 32767.
        std::vector<short> samples(11025);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<short>(20000 * std::sin(i * 0.125));
        sf_write_short(f, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(f);
        return path;
    }
    // OpenAL Soft's wave-file output stands in for a sound card.
    std::string UseWaveOutput() {
        auto out = (tempDir() / "heard.wav").string();
        auto conf = (tempDir() / "alsoft.conf").string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the device can read it.
        std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=stereo\n[wave]\nfile=" << out << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        return out;
    }
};

TEST_F(AudioOutputTest, AClipPlayedToTheRightIsHeardOnTheRight) {
    std::string heard = UseWaveOutput();
    auto clip = engine::AudioClip::FromWav("tone", WriteTone(), 0.0f);
    ASSERT_FALSE(clip->file.empty());
    auto* go = engine::GameObject::Create("Radio");
    go->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    auto* silent = engine::GameObject::Create("Mute")->AddComponent<engine::AudioSource>();
    silent->clip = std::make_shared<engine::AudioClip>("no file", 1.0f);

    {
        engine::AudioOutput output;
        ASSERT_TRUE(output.Open());
        source->Play();
        silent->Play();
        // 30 rounds with 20 ms of sleep take at least 600 ms, longer than the 500 ms clip.
        for (int i = 0; i < 30; ++i) {
            Step();
            output.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }  // closing the device finishes the file

    SF_INFO info{};
    SNDFILE* f = sf_open(heard.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr) << "the wave output wrote nothing";
    ASSERT_EQ(info.channels, 2);
    // Two interleaved floats per frame: even indexes are left, odd ones right.
    std::vector<float> frames(static_cast<size_t>(info.frames) * 2);
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    double left = 0, right = 0;
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        left += std::abs(frames[i]);
        right += std::abs(frames[i + 1]);
    }
    EXPECT_GT(left + right, 100.0) << "the tone is in the written file";
    EXPECT_GT(right, left * 1.5) << "a source on +X is on the listener's right";
}

}  // namespace
