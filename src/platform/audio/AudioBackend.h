#pragma once
// Where sounds go: AudioSource components tell the backend what to play and how their state
// changes; the backend mixes (Mixer) or records (RecordingAudioBackend). Main thread only, except
// where an implementation says otherwise.
//
// A source's volume, pitch and mute apply at once to every voice it plays, including one-shots
// already sounding: muting a source silences everything it plays. A muted play still happens (it
// advances silently and is reported with `muted`), so unmuting does not restart anything.
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace hf {

/// The state of one source as the backend applies it.
struct AudioSourceState {
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< playback rate; 2 plays an octave up in half the time. > 0
    bool mute = false;
};

struct AudioPlayRequest {
    uint32_t source = 0;  ///< the AudioSource's id; its later state changes and Stop refer to it
    AudioClipRef clip{};  ///< never null
    float volumeScale = 1;  ///< the one-shot's own factor, multiplied with the source's volume
    bool oneShot = true;  ///< false: the source's own clip, which replaces its previous own clip
    bool loop = false;    ///< own clip only
    AudioSourceState state{};
    float time = 0;  ///< unscaled game seconds at the play
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void Play(const AudioPlayRequest& request) = 0;
    /// The source's volume, pitch or mute changed.
    virtual void SetSourceState(uint32_t source, const AudioSourceState& state) = 0;
    /// Ends everything the source plays (its own clip and its one-shots).
    virtual void Stop(uint32_t source) = 0;
};

}  // namespace hf
