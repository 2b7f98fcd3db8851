#pragma once
// The software mixer: a backend that keeps the playing voices and mixes them into sample buffers
// at AudioClip::kSampleRate, resampling each voice by its source's pitch (linear interpolation), so
// pitch 2 plays a clip in half the time. The desktop front end pulls buffers from its audio device's
// thread; Play, SetSourceState and Stop come from the main thread. Every call is safe from either.
//
// At most `maxVoices` voices sound at once: a play beyond that replaces the oldest voice. Mixing
// allocates nothing. The sum is scaled by the master volume and clipped to [-1, 1].
#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hf {

class Mixer final : public AudioBackend {
public:
    explicit Mixer(int maxVoices = 32);

    void Play(const AudioPlayRequest& request) override;
    void SetSourceState(uint32_t source, const AudioSourceState& state) override;
    void Stop(uint32_t source) override;

    /// Writes `frames` frames of `channels` interleaved samples (the mono mix repeated per channel).
    void MixFloat(float* out, int frames, int channels = 1);
    void MixInt16(int16_t* out, int frames, int channels = 1);

    void SetMasterVolume(float volume);
    int activeVoices() const;
    static constexpr int sampleRate() { return AudioClip::kSampleRate; }

private:
    static constexpr int kChunk = 512;
    struct Voice {
        AudioClipRef clip;
        uint32_t source = 0;
        double position = 0;  // in clip samples
        float volumeScale = 1;
        bool oneShot = true;
        bool loop = false;
        uint64_t order = 0;
    };
    struct Source {
        uint32_t id;
        AudioSourceState state;
    };

    AudioSourceState& StateOf(uint32_t source);
    /// Mixes up to kChunk frames of mono into chunk_. Holds mutex_.
    void MixChunk(int frames);

    mutable std::mutex mutex_;
    size_t maxVoices_;
    std::vector<Voice> voices_;
    std::vector<Source> sources_;
    std::array<float, kChunk> chunk_{};
    uint64_t order_ = 0;
    float master_ = 1;
};

}  // namespace hf
