/*
 * Drives the mixer by hand: a test starts voices with play requests, pulls frames, and compares
 * the samples with sums worked out beforehand. Pulling frames is also what moves the voices
 * forward, so the number of frames mixed so far decides where a voice stands. A source number ties
 * voices together for muting, replacing and stopping.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/ClipSynth.h"

namespace hf {
namespace {

AudioClipRef Constant(const char* name, size_t samples, float value) {
    return ClipSynth::MakeClip(name, std::vector<float>(samples, value));
}

AudioPlayRequest OneShot(uint32_t source, AudioClipRef clip, AudioSourceState state = {}) {
    return {.source = source, .clip = std::move(clip), .state = state};
}

/// Frames until the mix falls silent.
int SoundingFrames(Mixer& mixer, int limit) {
    // Advances the mixer by `limit` frames. Silence between sounding frames is counted too, and a
    // fully silent mix gives 0.
    std::vector<float> out(static_cast<size_t>(limit));
    mixer.MixFloat(out.data(), limit);
    int last = -1;
    for (int i = 0; i < limit; ++i)
        if (out[size_t(i)] != 0) last = i;
    return last + 1;
}

TEST(MixerTest, PitchTwoPlaysAClipInHalfTheTime) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        Mixer mixer;
        mixer.Play(OneShot(1, Constant("c", 1000, 0.5f), {.pitch = pitch}));
        // The clip lasts 1000, 500 and 2000 frames at these pitches, all within the 4000 mixed, so
        // the voice has ended by the next check.
        EXPECT_EQ(SoundingFrames(mixer, 4000), int(1000 / pitch)) << "pitch " << pitch;
        EXPECT_EQ(mixer.activeVoices(), 0);
    }
}

TEST(MixerTest, PitchResamplesTheWaveform) {
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 100;
    Mixer mixer;
    mixer.Play(OneShot(1, ClipSynth::MakeClip("ramp", ramp), {.pitch = 1.5f}));
    std::vector<float> out(4);
    mixer.MixFloat(out.data(), 4);
    EXPECT_FLOAT_EQ(out[1], 0.015f);  // halfway between samples 1 and 2
    EXPECT_FLOAT_EQ(out[2], 0.03f);
}

TEST(MixerTest, VoicesSumWithVolumesAndClip) {
    Mixer mixer;
    mixer.Play(OneShot(1, Constant("a", 10, 0.5f), {.volume = 0.5f}));
    mixer.Play({.source = 1, .clip = Constant("b", 10, 0.5f), .volumeScale = 0.5f, .state = {.volume = 0.5f}});
    std::vector<float> out(2);
    mixer.MixFloat(out.data(), 2);
    // 0.5 * 0.5 = 0.25 from the first voice plus 0.5 * 0.5 * 0.5 = 0.125 from the second, where
    // the request's own scale multiplies in as well.
    EXPECT_FLOAT_EQ(out[0], 0.375f);

    // Both earlier voices still sound, so the sum is 1 + 1 + 0.375 = 2.375, which has to stop at
    // the 16-bit maximum instead of wrapping round.
    mixer.Play(OneShot(2, Constant("loud", 10, 1.0f)));
    mixer.Play(OneShot(2, Constant("loud", 10, 1.0f)));
    std::vector<int16_t> pcm(4);  // two channels
    mixer.MixInt16(pcm.data(), 2, 2);
    EXPECT_EQ(pcm[0], 32767);
    EXPECT_EQ(pcm[1], 32767);
}

TEST(MixerTest, MutingASourceSilencesItsVoicesAtOnceWithoutRestartingThem) {
    Mixer mixer;
    mixer.Play(OneShot(7, Constant("c", 100, 0.5f)));
    std::vector<float> out(40);
    mixer.MixFloat(out.data(), 40);
    mixer.SetSourceState(7, {.mute = true});
    // The buffer still holds 0.5 from the first mix, so zeros also show that a mix overwrites its
    // output.
    mixer.MixFloat(out.data(), 40);
    for (float s : out) EXPECT_EQ(s, 0);
    // An empty state brings back the defaults, so the source is audible again. Of 100 samples, 40
    // played and 40 passed muted.
    mixer.SetSourceState(7, {});
    EXPECT_EQ(SoundingFrames(mixer, 100), 20);  // the clip kept advancing while muted
}

TEST(MixerTest, OwnClipLoopsAndIsReplacedByTheNextOwnClipAndStopEndsAll) {
    Mixer mixer;
    mixer.Play({.source = 3, .clip = Constant("m1", 10, 0.1f), .oneShot = false, .loop = true});
    mixer.Play({.source = 3, .clip = Constant("m2", 10, 0.2f), .oneShot = false, .loop = true});
    mixer.Play(OneShot(3, Constant("s", 10, 0.3f)));
    EXPECT_EQ(mixer.activeVoices(), 2);
    std::vector<float> out(100);
    mixer.MixFloat(out.data(), 100);
    EXPECT_FLOAT_EQ(out[95], 0.2f);  // still looping after the one-shot ended
    mixer.Stop(3);
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(MixerTest, PlaysBeyondTheVoiceLimitReplaceTheOldest) {
    Mixer mixer(2);
    mixer.Play(OneShot(1, Constant("a", 100, 0.1f)));
    mixer.Play(OneShot(1, Constant("b", 100, 0.2f)));
    mixer.Play(OneShot(1, Constant("c", 100, 0.4f)));
    EXPECT_EQ(mixer.activeVoices(), 2);
    float out = 0;
    mixer.MixFloat(&out, 1);
    // The oldest voice is gone: 0.2 + 0.4. Dropping another one would give 0.5 or 0.3.
    EXPECT_FLOAT_EQ(out, 0.6f);
}

}  // namespace
}  // namespace hf
