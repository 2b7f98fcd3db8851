/*
 * Renders a fixed set of named sounds from tones, sweeps and noise, and finds clips by name.
 * Standard passes each recipe's samples through MakeClip into Add, which keeps names unique by
 * replacing an earlier clip. Lookups walk the list in order of adding, which suits a small set.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

namespace hf {

using namespace ClipSynth;

ClipLibrary ClipLibrary::Standard() {
    // Notes of a bright major scale, so sounds that follow each other stay in key.
    constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f;
    constexpr float A4 = 440.0f, F4 = 349.23f, D4 = 293.66f;
    // The stages of pluck add up to 0.102 s, so in a 0.07 s tone Envelope::At shrinks them all by
    // 0.07 / 0.102 and no hold is left. Longer notes hold at the sustain level before the release.
    const Envelope pluck{.attack = 0.002f, .decay = 0.06f, .sustain = 0.3f, .release = 0.04f};
    const Envelope soft{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.12f};
    const Envelope hitEnv{.attack = 0.001f, .decay = 0.04f, .sustain = 0.2f, .release = 0.05f};

    ClipLibrary lib;
    auto add = [&](const char* name, std::vector<float> samples) { lib.Add(MakeClip(name, std::move(samples))); };
    add("pop", Sweep(300, 900, 0.08f, Wave::Sine, pluck, 0.6f));
    // Each part carries its own envelope, so the first note has faded out where the chord begins
    // and the join does not click. The lengths add: 0.07 + 0.22 = 0.29 s.
    add("merge", Then(Tone(G5, 0.07f, Wave::Triangle, pluck), Chord({C6, E6, G6}, 0.22f, Wave::Triangle, soft, 0.6f)));
    add("coin", Then(Tone(E6, 0.05f, Wave::Square, pluck, 0.25f), Tone(G6 * 1.5f, 0.18f, Wave::Square, pluck, 0.25f)));
    // The two levels add up to 1, so the clipping in Mix does not distort the sum. The fixed noise
    // seed gives the same samples on every run.
    add("hit", Mix(Noise(0.09f, 7, hitEnv, 0.5f, 0.5f), Sweep(220, 80, 0.09f, Wave::Sine, hitEnv, 0.5f)));
    add("spawn", Sweep(200, 700, 0.2f, Wave::Triangle, soft, 0.5f));
    // The noise is 0.01 s shorter than the tone, which ends alone.
    add("click", Mix(Tone(1800, 0.03f, Wave::Square, hitEnv, 0.2f), Noise(0.02f, 11, hitEnv, 0.2f)));
    add("success", Then(Then(Tone(C5, 0.1f, Wave::Triangle, pluck), Tone(E5, 0.1f, Wave::Triangle, pluck)),
                        Chord({G5, C6}, 0.3f, Wave::Triangle, soft, 0.6f)));
    add("fail", Then(Tone(A4, 0.15f, Wave::Saw, soft, 0.3f), Sweep(F4, D4, 0.35f, Wave::Saw, soft, 0.3f)));
    add("build", Mix(Tone(150, 0.1f, Wave::Sine, hitEnv, 0.6f), Noise(0.06f, 13, hitEnv, 0.3f, 0.7f)));
    add("buy", Then(Tone(G5, 0.06f, Wave::Square, pluck, 0.25f), Tone(C6, 0.14f, Wave::Square, pluck, 0.25f)));
    add("drop", Sweep(600, 180, 0.12f, Wave::Sine, pluck, 0.6f));
    // Three chords, each voiced higher than the one before, with the last held longest: 0.15 +
    // 0.15 + 0.5 = 0.8 s.
    add("win", Then(Then(Chord({C5, E5, G5}, 0.15f, Wave::Triangle, pluck, 0.6f),
                         Chord({E5, G5, C6}, 0.15f, Wave::Triangle, pluck, 0.6f)),
                    Chord({G5, C6, E6}, 0.5f, Wave::Triangle, soft, 0.6f)));
    add("lose", Sweep(400, 110, 0.7f, Wave::Saw, soft, 0.3f));
    add("rank", Chord({C5, G5, C6}, 0.4f, Wave::Sine, soft, 0.6f));
    add("pick", Tone(C6 * 1.5f, 0.06f, Wave::Sine, pluck, 0.5f));
    add("spin", Noise(0.05f, 17, hitEnv, 0.3f, 0.3f));
    // Smoothing of 0.9 keeps nine tenths of the previous value at each sample, which takes the
    // hiss out and leaves a dull rush.
    add("whoosh", Noise(0.3f, 19, soft, 0.4f, 0.9f));
    return lib;
}

void ClipLibrary::Add(AudioClipRef clip) {
    if (!clip) return;
    for (auto& c : clips_)
        if (c->name() == clip->name()) {
            // Replacing in place keeps the clip's position in the list. Voices still playing the
            // old clip hold their own reference to it.
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

AudioClipRef ClipLibrary::Get(std::string_view name) const {
    for (auto& c : clips_)
        if (c->name() == name) return c;
    Log::Info("ClipLibrary: no clip \"" + std::string(name) + "\"");
    // AudioSource logs and ignores a null clip, so a wrong name passed on to it ends in silence.
    return nullptr;
}

bool ClipLibrary::Contains(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const AudioClipRef& c) { return c->name() == name; });
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (auto& c : clips_) out.push_back(c->name());
    return out;
}

}  // namespace hf
