/*
 * Plays sounds through a backend that only records, then checks what it was told and how long a
 * source considers itself playing. The fixture installs the backend before the scene and the
 * source exist. One-shots are judged by the recorded entries, while a source's own clip is also
 * followed by running frames, since the source keeps its own playing time.
 */
#include "platform/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ::testing::ElementsAre;

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The raw pointer is taken before ownership moves to the engine, and is valid only while
        // the engine keeps this backend.
        recording = backend.get();
        engine->services().audio = std::move(backend);
        LoadTestScene();
        source = GameObject::Create("audio")->AddComponent<AudioSource>();
    }
    AudioClipRef Clip(const char* name, float seconds) {
        return ClipSynth::MakeClip(name, ClipSynth::Tone(440, seconds));
    }

    RecordingAudioBackend* recording;
    AudioSource* source;
};

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheSourcesPitchAndVolume) {
    auto drop = Clip("drop", 0.1f);
    source->SetVolume(0.5f);
    for (int i = 0; i < 5; ++i) {
        source->PlayOneShot(drop, 0.8f);
        // The pitch rises after each play, so play i is recorded at 1 + 0.005 * i: an entry keeps
        // the pitch it started with, whatever is set later. The volume is the product of source
        // and call, 0.5 * 0.8 = 0.4.
        source->SetPitch(source->pitch() + 0.005f);  // a rising series, as blocks placed in one tap
    }
    ASSERT_EQ(recording->entries().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& e = recording->entries()[size_t(i)];
        EXPECT_EQ(e.clip, "drop");
        EXPECT_NEAR(e.pitch, 1 + 0.005f * float(i), 1e-6f);
        EXPECT_FLOAT_EQ(e.volume, 0.4f);
        EXPECT_TRUE(e.oneShot);
        EXPECT_EQ(e.source, source->id());
    }
    // The fifth raise is followed by no play, so 1.025 shows that setting the pitch reaches the
    // backend by itself.
    EXPECT_NEAR(recording->LastState(source->id()).pitch, 1.025f, 1e-6f);
}

TEST_F(AudioSourceTest, MutedPlaysAreRecordedButNotAudible) {
    auto pop = Clip("pop", 0.1f), coin = Clip("coin", 0.1f);
    source->PlayOneShot(pop);
    source->SetMute(true);
    EXPECT_TRUE(recording->LastState(source->id()).mute);
    source->PlayOneShot(coin);
    source->SetMute(false);
    source->PlayOneShot(pop);
    EXPECT_EQ(recording->entries().size(), 3u);
    // Each entry keeps the mute state of its own moment; unmuting afterwards does not make "coin"
    // audible.
    EXPECT_TRUE(recording->entries()[1].muted);
    EXPECT_THAT(recording->AudibleClips(), ElementsAre("pop", "pop"));
}

TEST_F(AudioSourceTest, OwnClipPlaysForItsLengthInUnscaledTimeAtItsPitch) {
    source->clip = Clip("music", 1.0f);
    source->SetPitch(2);
    engine->time().timeScale = 0;  // sound ignores the game's pause
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(recording->entries().back().oneShot);
    // At pitch 2 the one-second clip lasts 0.5 s, so it is still playing at 0.4 s and over at 0.6
    // s.
    RunSeconds(0.4f);
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Two seconds are four passes at this pitch; a looping source ends only when stopped.
    RunSeconds(2);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsTheSourceAndMissingClipsAreLogged) {
    LogCapture log;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(recording->entries().empty());
    EXPECT_TRUE(log.Contains("AudioSource on audio: Play without a clip; ignored"));
    EXPECT_TRUE(log.Contains("AudioSource on audio: PlayOneShot without a clip; ignored"));
    // Compared with a starting count, so only the stop sent by disabling matters. It is sent even
    // though nothing is playing.
    int stops = recording->stopCount();
    source->SetEnabled(false);
    EXPECT_EQ(recording->stopCount(), stops + 1);
}

TEST_F(AudioSourceTest, WithoutABackendNothingFails) {
    // This destroys the recording backend, so `recording` must not be used from here on.
    engine->services().audio.reset();
    source->clip = Clip("x", 0.1f);
    source->Play();
    source->PlayOneShot(source->clip);
    source->SetMute(true);
    // The source counts as playing without any backend, so game code that waits on it behaves the
    // same with no sound.
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace hf::test
