/*
 * Computes sample buffers and joins them into clips. Tone and Sweep share Render, which runs a
 * phase through an oscillator and shapes it with Envelope::At; Noise filters seeded random values
 * instead. Chord, Then and Mix combine finished buffers, taking the first by value so that a chain
 * of calls can move it along.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace hf::ClipSynth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

float Oscillate(Wave wave, double phase) {  // phase in cycles, [0, 1)
    switch (wave) {
        case Wave::Sine: return float(std::sin(kTwoPi * phase));
        case Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
        // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5 and back. Like the saw it starts
        // at -1, so it needs an attack above 0 to begin silently.
        case Wave::Triangle: return float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Saw: return float(2 * phase - 1);
    }
    return 0;
}

template <class HzAt>
std::vector<float> Render(float seconds, Wave wave, Envelope env, float level, HzAt hzAt) {
    size_t n = SampleCount(seconds);
    std::vector<float> out(n);
    const float length = float(n) / AudioClip::kSampleRate;
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / AudioClip::kSampleRate;
        out[i] = level * env.At(t, length) * Oscillate(wave, phase);
        // Summing small steps keeps the wave unbroken while the frequency glides; 441 Hz adds 0.01
        // cycle per sample. hzAt receives the progress through the clip, from 0 towards 1.
        phase += double(hzAt(t / length)) / AudioClip::kSampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

}  // namespace

float Envelope::At(float t, float length) const {
    float a = std::max(0.0f, attack), d = std::max(0.0f, decay), r = std::max(0.0f, release);
    // Shorten the stages proportionally when they do not fit.
    if (a + d + r > length && a + d + r > 0) {
        // Example: attack 0.1, decay 0.1 and release 0.2 in a 0.2 s clip give k = 0.5, hence 0.05,
        // 0.05 and 0.1.
        float k = length / (a + d + r);
        a *= k, d *= k, r *= k;
    }
    float s = Clamp01(sustain);
    float level;
    // A stage of zero length is skipped by these comparisons, so neither division meets a zero.
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = Lerp(1.0f, s, (t - a) / d);
    else
        level = s;
    float fromEnd = length - t;
    // Scales whatever level the earlier stages gave, so the fade starts without a jump.
    if (fromEnd < r) level *= std::max(0.0f, fromEnd / r);
    return level;
}

size_t SampleCount(float seconds) {
    // The minimum of one sample keeps the clip length above 0, which Render divides by.
    return std::max<size_t>(1, size_t(std::lround(std::max(0.0f, seconds) * AudioClip::kSampleRate)));
}

std::vector<float> Tone(float hz, float seconds, Wave wave, Envelope env, float level) {
    return Render(seconds, wave, env, level, [hz](float) { return hz; });
}

std::vector<float> Sweep(float fromHz, float toHz, float seconds, Wave wave, Envelope env, float level) {
    // The ratio and the power need positive frequencies. Halfway from 300 to 1200 Hz the sweep is
    // at 600, equal steps in pitch, not at 750.
    float a = std::max(1.0f, fromHz), b = std::max(1.0f, toHz);
    return Render(seconds, wave, env, level, [a, b](float u) { return a * std::pow(b / a, u); });
}

std::vector<float> Noise(float seconds, uint32_t seed, Envelope env, float level, float smoothing) {
    size_t n = SampleCount(seconds);
    std::vector<float> out(n);
    Random random(seed);
    const float length = float(n) / AudioClip::kSampleRate;
    // At a full 1 the output would never leave 0. The two weights add up to 1, so y stays within
    // [-1, 1].
    const float keep = std::clamp(smoothing, 0.0f, 0.99f);
    float y = 0;
    for (size_t i = 0; i < n; ++i) {
        float x = random.Range(-1.0f, 1.0f);
        y = keep * y + (1 - keep) * x;
        out[i] = level * env.At(float(i) / AudioClip::kSampleRate, length) * y;
    }
    return out;
}

std::vector<float> Chord(std::initializer_list<float> hz, float seconds, Wave wave, Envelope env, float level) {
    std::vector<float> out(SampleCount(seconds), 0.0f);
    if (hz.size() == 0) return out;
    // Even when all peaks coincide the sum stays within level: three tones at 0.6 get 0.2 each.
    float each = level / float(hz.size());
    for (float f : hz) out = Mix(std::move(out), Tone(f, seconds, wave, env, each));
    return out;
}

std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b) {
    if (a.size() < b.size()) a.resize(b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i) a[i] = std::clamp(a[i] + b[i], -1.0f, 1.0f);
    return a;
}

AudioClipRef MakeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace hf::ClipSynth
