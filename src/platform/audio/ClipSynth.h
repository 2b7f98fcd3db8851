#pragma once
// Builders of short synthesised clips, so the game needs no sound files. Every builder is
// deterministic: the same arguments give the same samples on every run. Lengths are rounded
// to whole samples (seconds x AudioClip::kSampleRate). Frequencies in Hz, durations in seconds,
// peak levels in 0..1.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace hf::ClipSynth {

enum class Wave : uint8_t { Sine, Square, Triangle, Saw };

/// Attack-decay-sustain-release: rise to 1 over `attack`, fall to `sustain` over `decay`, hold, and
/// fall to 0 over the last `release` seconds of the clip. Stages are shortened to fit the clip.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
    /// The envelope's level at `t` seconds into a clip of `length` seconds.
    float At(float t, float length) const;
};

/// Number of samples for a duration (at least 1).
size_t SampleCount(float seconds);

std::vector<float> Tone(float hz, float seconds, Wave wave = Wave::Sine, Envelope env = {}, float level = 0.5f);
/// A tone whose frequency glides exponentially from `fromHz` to `toHz`.
std::vector<float> Sweep(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine, Envelope env = {},
                         float level = 0.5f);
/// White noise from a generator seeded with `seed`, optionally smoothed (0 = raw, towards 1 = duller).
std::vector<float> Noise(float seconds, uint32_t seed, Envelope env = {}, float level = 0.5f, float smoothing = 0);
/// Several tones together, each at level / count.
std::vector<float> Chord(std::initializer_list<float> hz, float seconds, Wave wave = Wave::Sine, Envelope env = {},
                         float level = 0.5f);

/// Plays `b` after `a`.
std::vector<float> Then(std::vector<float> a, const std::vector<float>& b);
/// Adds `b` onto `a` (the longer length wins); the sum is clipped to [-1, 1].
std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b);

AudioClipRef MakeClip(std::string name, std::vector<float> samples);

}  // namespace hf::ClipSynth
