#pragma once
// A component that plays clips through the engine's audio backend (Services::audio; with none
// installed nothing sounds, but the source still keeps its state). It plays one own clip (Play,
// optionally looping) and any number of one-shots over it. Its volume, pitch and mute apply at
// once to everything it is playing. Audio follows unscaled time: pausing the game does not stop it.
// Disabling or destroying the source stops everything it plays.
#include <cstdint>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace hf {

class AudioSource : public Component {
public:
    AudioSource();

    /// The own clip, played by Play().
    AudioClipRef clip;
    bool loop = false;
    /// Plays the own clip every time the source becomes enabled, when it has one.
    bool playOnAwake = false;

    float volume() const { return state_.volume; }
    void SetVolume(float volume);  ///< clamped to 0..1
    float pitch() const { return state_.pitch; }
    void SetPitch(float pitch);  ///< clamped to >= 0.01
    bool mute() const { return state_.mute; }
    void SetMute(bool mute);

    /// Starts the own clip from its beginning, replacing it if it plays. No clip: logged, ignored.
    void Play();
    /// Plays `clip` once at `volumeScale` x volume, at the source's pitch. Null clip: logged, ignored.
    void PlayOneShot(AudioClipRef clip, float volumeScale = 1);
    void Stop();
    /// Whether the own clip is playing (looping, or not yet at its end at the pitch it has played at).
    bool isPlaying() const;
    /// Names this source in the backend's calls.
    uint32_t id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioBackend* backend() const;
    float Now() const;
    void Apply();
    /// Brings ownPosition_ (seconds of clip played) up to now at the current pitch.
    void Catch() const;

    uint32_t id_;
    AudioSourceState state_;
    bool ownPlaying_ = false;
    bool ownLoop_ = false;
    float ownLength_ = 0;
    mutable float ownPosition_ = 0;
    mutable float lastCatch_ = 0;
};

}  // namespace hf
