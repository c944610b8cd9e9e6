/*
 * Checks when audio sources count as playing and what the play log keeps, without listening to any
 * output. A source plays for the length of its clip, and the log records the volume and place at
 * which a sound was started. The tests start sounds, step time past the clip length and then read
 * the source or the log. The last test writes small files to see where a clip gets that length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioTest : public testsupport::EngineTest {};

// The clip lasts 0.5 s: after 0.4 s it still plays, after 0.6 s it has ended. When looping it must
// outlast four of its lengths and stop only on request.
TEST_F(AudioTest, SourceStopsWhenItsClipHasPlayed) {
    auto clip = std::make_shared<AudioClip>("roar", 0.5f);
    auto* source = GameObject::Create("Zombie")->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = 0.7f;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    StepSeconds(2.0f, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // Two calls of Play give two entries. The laps of the loop add none.
    ASSERT_EQ(AudioPlayLog::Count("roar"), 2);
    EXPECT_FLOAT_EQ(AudioPlayLog::Plays()[0].volume, 0.7f);
}

TEST_F(AudioTest, SoundKeepsRealTimeWhileTheGameIsPaused) {
    auto* source = GameObject::Create("Menu")->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("click", 0.3f);
    source->Play();
    // With the time scale at 0 the game clock stands still, so the 0.3 s clip can end only if the
    // source counts unscaled time.
    Time::timeScale = 0.0f;
    StepSeconds(0.5f, 0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsAndClipsAtPointAreRecordedWithPlaceAndVolume) {
    auto eat = std::make_shared<AudioClip>("Eat", 1.0f);
    auto* go = GameObject::Create("Player");
    go->transform()->SetPosition({1, 2, 3});
    auto* source = go->AddComponent<AudioSource>();
    source->volume = 0.5f;
    source->PlayOneShot(eat, 0.5f);
    // A one-shot counts as playing although the source's own clip was never set.
    EXPECT_TRUE(source->isPlaying());

    AudioSource::PlayClipAtPoint(eat, {10, 0, 5}, 0.8f);
    ASSERT_EQ(AudioPlayLog::Plays().size(), 2u);
    EXPECT_TRUE(AudioPlayLog::Plays()[0].oneShot);
    // The scale of a one-shot is multiplied by the source's volume: 0.5 * 0.5 = 0.25. A clip
    // played at a point has no such source, so its 0.8 is logged unchanged.
    EXPECT_FLOAT_EQ(AudioPlayLog::Plays()[0].volume, 0.25f);
    EXPECT_EQ(AudioPlayLog::Plays()[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(AudioPlayLog::Plays()[1].position, Vector3(10, 0, 5));
    EXPECT_FLOAT_EQ(AudioPlayLog::Plays()[1].volume, 0.8f);
    // PlayClipAtPoint makes an object to carry the sound. It must be there while the 1 s clip
    // runs.
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);

    StepSeconds(1.1f, 0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);  // gone when its clip ended
}

TEST_F(AudioTest, ListenerVolumeIsClampedAndResets) {
    AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    // A value other than the default is set first, so that the reset has something to undo.
    AudioListener::SetVolume(0.3f);
    engine().Reset();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, ClipLengthComesFromTheWavHeaderOrTheFallback) {
    // 16-bit mono at 8000 Hz: 16000 bytes of samples are one second.
    auto path = (tempDir() / "Drink.wav").string();
    {
        // The stream lives in its own block, so the file is flushed and closed before FromWav
        // reads it.
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The RIFF size counts what follows the first 8 bytes: 4 for WAVE, 24 for the format chunk
        // and 8 for the data header make 36, plus the samples.
        u32(36 + 16000);
        out.write("WAVEfmt ", 8);
        // The format body is 16 bytes: PCM, one channel, 8000 samples a second, 16000 bytes a
        // second, 2 bytes per sample frame, 16 bits per sample.
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(16000);
        out.write(std::string(16000, '\0').data(), 16000);
    }
    // 16000 bytes at 16000 bytes a second give 1 s. The fallback of 3 s differs, so using it by
    // mistake would show.
    EXPECT_FLOAT_EQ(AudioClip::FromWav("Drink", path, 3.0f)->length, 1.0f);
    EXPECT_FLOAT_EQ(AudioClip::FromWav("Eat", (tempDir() / "missing.wav").string(), 3.0f)->length, 3.0f);
    {
        std::ofstream bad((tempDir() / "bad.wav").string(), std::ios::binary);
        bad << "not a sound";
    }
    // A file that exists but has no valid header gets the fallback, as a missing one does.
    EXPECT_FLOAT_EQ(AudioClip::FromWav("Bad", (tempDir() / "bad.wav").string(), 2.0f)->length, 2.0f);
}

}  // namespace
