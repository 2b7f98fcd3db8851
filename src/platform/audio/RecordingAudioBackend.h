#pragma once
// A silent backend that remembers every play, for tests and the headless runner. Muted plays are
// recorded with `muted` set, so "what was heard" is the entries that are audible().
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace hf {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Entry {
        std::string clip;
        float pitch = 1;
        float volume = 1;  ///< effective: the source's volume x the one-shot's volume scale
        bool muted = false;
        bool oneShot = true;
        uint32_t source = 0;
        float time = 0;  ///< unscaled game seconds
        /// Heard: not muted and not silent.
        bool audible() const { return !muted && volume > 0; }
    };

    /// Keeps at most `capacity` entries (a long headless run must not grow without bound); later
    /// plays are counted in totalPlays() but not kept.
    explicit RecordingAudioBackend(size_t capacity = 65536) : capacity_(capacity) {}

    void Play(const AudioPlayRequest& request) override;
    void SetSourceState(uint32_t source, const AudioSourceState& state) override;
    void Stop(uint32_t source) override;

    const std::vector<Entry>& entries() const { return entries_; }
    /// Entries that were heard, in order.
    std::vector<Entry> Audible() const;
    /// Names of the clips heard, in order.
    std::vector<std::string> AudibleClips() const;
    uint64_t totalPlays() const { return totalPlays_; }
    int stopCount() const { return stops_; }
    /// The last state set for a source, or the default state when none was.
    AudioSourceState LastState(uint32_t source) const;
    void Clear();

private:
    size_t capacity_;
    std::vector<Entry> entries_;
    std::vector<std::pair<uint32_t, AudioSourceState>> states_;
    uint64_t totalPlays_ = 0;
    int stops_ = 0;
};

}  // namespace hf
