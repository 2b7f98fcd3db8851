/*
 * Sums all sounding voices into one mono chunk and copies it to every output channel. Play, Stop
 * and SetSourceState edit the voice and source lists, while MixFloat and MixInt16 draw audio from
 * them through MixChunk, at most kChunk frames at a time. mutex_ guards both sides, so mixing may
 * run on another thread than the calls that play. StateOf and MixChunk do not lock and rely on
 * their caller holding it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace hf {

// At least one voice, so the search for the oldest in Play always has an element to return.
Mixer::Mixer(int maxVoices) : maxVoices_(size_t(std::max(1, maxVoices))) {
    voices_.reserve(maxVoices_);
    sources_.reserve(16);
}

// Adds a default entry for an unknown source. The reference holds only until sources_ next grows
// or shrinks, so use it at once.
AudioSourceState& Mixer::StateOf(uint32_t source) {
    for (auto& s : sources_)
        if (s.id == source) return s.state;
    sources_.push_back({source, {}});
    return sources_.back().state;
}

void Mixer::Play(const AudioPlayRequest& request) {
    if (!request.clip || request.clip->sampleCount() == 0) return;
    std::lock_guard lock(mutex_);
    StateOf(request.source) = request.state;
    // Removing the previous own clip first also frees its slot before the limit is checked;
    // one-shots of the source play on.
    if (!request.oneShot)
        std::erase_if(voices_, [&](const Voice& v) { return v.source == request.source && !v.oneShot; });
    Voice voice{.clip = request.clip,
                .source = request.source,
                .volumeScale = request.volumeScale,
                .oneShot = request.oneShot,
                .loop = request.loop && !request.oneShot,
                .order = ++order_};
    if (voices_.size() < maxVoices_) {
        voices_.push_back(std::move(voice));
    } else {
        // When full, the voice started longest ago gives way, looping or not: with orders 4, 5 and
        // 6 sounding, the new 7 takes the place of 4.
        auto oldest = std::min_element(voices_.begin(), voices_.end(),
                                       [](const Voice& a, const Voice& b) { return a.order < b.order; });
        *oldest = std::move(voice);
    }
}

void Mixer::SetSourceState(uint32_t source, const AudioSourceState& state) {
    std::lock_guard lock(mutex_);
    StateOf(source) = state;
}

void Mixer::Stop(uint32_t source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
    // Every play carries the source's state, so a stopped source needs no entry.
    std::erase_if(sources_, [&](const Source& s) { return s.id == source; });
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::max(0.0f, volume);
}

int Mixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return int(voices_.size());
}

void Mixer::MixChunk(int frames) {
    std::fill_n(chunk_.begin(), frames, 0.0f);
    for (size_t vi = 0; vi < voices_.size();) {
        Voice& v = voices_[vi];
        const AudioSourceState& state = StateOf(v.source);
        const float gain = state.mute ? 0.0f : state.volume * v.volumeScale * master_;
        // Clip samples per output frame: pitch 2 reads every second sample. The floor keeps each
        // voice moving, so one that does not loop does end.
        const double step = std::max(1e-3f, state.pitch);
        const auto& x = v.clip->samples();
        const double n = double(x.size());
        bool done = false;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= n) {
                if (!v.loop) {
                    done = true;
                    break;
                }
                // Keeps the overshoot so that loops do not drift: in a clip of 100 samples,
                // position 100.5 becomes 0.5.
                v.position = std::fmod(v.position, n);
            }
            size_t i = size_t(v.position);
            float frac = float(v.position - double(i));
            // Interpolates between neighbours: position 2.25 takes three quarters of x[2] and one
            // quarter of x[3]. The last sample leans towards the first in a loop, otherwise
            // towards silence.
            float next = i + 1 < x.size() ? x[i + 1] : (v.loop ? x[0] : 0.0f);
            chunk_[size_t(f)] += gain * (x[i] + (next - x[i]) * frac);
            v.position += step;
        }
        // Catches a voice that ran out on the chunk's last frame, so activeVoices does not count
        // it until the next mix.
        if (!done && !v.loop && v.position >= n) done = true;
        if (done) {
            // The next voice slides into vi, so the index must not advance.
            voices_.erase(voices_.begin() + std::ptrdiff_t(vi));
        } else {
            ++vi;
        }
    }
    // Clamping waits for the full sum so that voices can cancel: 0.8 + 0.7 - 0.6 passes as 0.9,
    // where clamping after each voice would give 0.4.
    for (int f = 0; f < frames; ++f) chunk_[size_t(f)] = std::clamp(chunk_[size_t(f)], -1.0f, 1.0f);
}

void Mixer::MixFloat(float* out, int frames, int channels) {
    // Held for the whole buffer, so a play or state change from another thread waits and is heard
    // from the next call on.
    std::lock_guard lock(mutex_);
    channels = std::max(1, channels);
    for (int done = 0; done < frames;) {
        int n = std::min(kChunk, frames - done);
        MixChunk(n);
        for (int f = 0; f < n; ++f)
            for (int c = 0; c < channels; ++c) out[size_t(done + f) * size_t(channels) + size_t(c)] = chunk_[size_t(f)];
        done += n;
    }
}

void Mixer::MixInt16(int16_t* out, int frames, int channels) {
    std::lock_guard lock(mutex_);
    channels = std::max(1, channels);
    for (int done = 0; done < frames;) {
        int n = std::min(kChunk, frames - done);
        MixChunk(n);
        for (int f = 0; f < n; ++f) {
            // The clamp in MixChunk bounds this to -32767..32767, which fits int16_t.
            auto s = int16_t(std::lround(chunk_[size_t(f)] * 32767.0f));
            for (int c = 0; c < channels; ++c) out[size_t(done + f) * size_t(channels) + size_t(c)] = s;
        }
        done += n;
    }
}

}  // namespace hf
