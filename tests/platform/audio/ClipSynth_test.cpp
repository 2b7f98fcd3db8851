/*
 * Checks the sample buffers that the synth builders return and the ready-made clips in the
 * library. The builders hand back plain float vectors at 44100 samples per second, and MakeClip
 * wraps such a vector into a named clip. Lengths, peaks and exact samples are compared, so a
 * builder has to give the same output for the same arguments.
 */
#include "platform/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/ClipLibrary.h"

namespace hf {
namespace {

// Measures absolute values, so a trough of -0.8 counts as 0.8; an empty buffer gives 0.
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

TEST(ClipSynthTest, BuildersMakeClipsOfTheAskedLength) {
    EXPECT_EQ(ClipSynth::Tone(440, 0.25f).size(), 11025u);
    EXPECT_EQ(ClipSynth::Sweep(200, 800, 0.1f).size(), 4410u);
    EXPECT_EQ(ClipSynth::Noise(0.5f, 3).size(), 22050u);
    EXPECT_EQ(ClipSynth::Chord({440, 550, 660}, 0.2f).size(), 8820u);
    // The parts are joined end to end with no overlap: 4410 + 8820 = 13230 samples.
    EXPECT_EQ(ClipSynth::Then(ClipSynth::Tone(440, 0.1f), ClipSynth::Tone(660, 0.2f)).size(), 13230u);
    auto clip = ClipSynth::MakeClip("t", ClipSynth::Tone(440, 0.25f));
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST(ClipSynthTest, EnvelopeStartsAndEndsSilentSoClipsDoNotClick) {
    auto tone = ClipSynth::Tone(440, 0.2f, ClipSynth::Wave::Square, {}, 0.8f);
    EXPECT_NEAR(tone.front(), 0, 1e-6f);
    EXPECT_NEAR(tone.back(), 0, 0.01f);
    EXPECT_NEAR(Peak(tone), 0.8f, 1e-3f);
    // Stages longer than the clip are shortened, not allowed to swallow it.
    ClipSynth::Envelope slow{.attack = 1, .decay = 1, .sustain = 0.5f, .release = 1};
    // The stages add up to 3 s against a clip of 0.3 s; an attack left at 1 s would still be
    // rising when the clip ended.
    EXPECT_GT(Peak(ClipSynth::Tone(440, 0.3f, ClipSynth::Wave::Sine, slow)), 0.4f);
}

TEST(ClipSynthTest, StandardLibraryIsDeterministicAndHasEveryGameSound) {
    ClipLibrary a = ClipLibrary::Standard(), b = ClipLibrary::Standard();
    for (const char* name : {"pop", "merge", "coin", "hit", "spawn", "click", "success", "fail", "build", "buy",
                             "drop", "win", "lose", "rank", "pick", "spin", "whoosh"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(a.Contains(name));
        auto clip = a.Get(name);
        EXPECT_EQ(clip->samples(), b.Get(name)->samples());
        EXPECT_GT(clip->length(), 0.01f);
        EXPECT_LT(clip->length(), 1.0f);
        EXPECT_GT(Peak(clip->samples()), 0.05f);
        EXPECT_LE(Peak(clip->samples()), 1.0f);
    }
    EXPECT_NE(a.Get("pop")->samples(), a.Get("drop")->samples());
}

TEST(ClipSynthTest, NoiseDependsOnlyOnItsSeed) {
    EXPECT_EQ(ClipSynth::Noise(0.05f, 5), ClipSynth::Noise(0.05f, 5));
    EXPECT_NE(ClipSynth::Noise(0.05f, 5), ClipSynth::Noise(0.05f, 6));
}

}  // namespace
}  // namespace hf
