/*
 * Passes playback and level changes to the backend and separately tracks how far the own clip has
 * played, since the AudioBackend interface reports nothing back. That position is brought up to
 * date only when the pitch changes or isPlaying needs it. One-shots are handed over and not
 * tracked.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace hf {

namespace {
uint32_t NextSourceId() {
    static uint32_t next = 0;
    return ++next;
}
}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

AudioBackend* AudioSource::backend() const { return engine().services().audio.get(); }

float AudioSource::Now() const { return time().unscaledTime; }

// Elapsed time counts at the current pitch: 2 s at pitch 1, then 1 s at pitch 2, give position 4.
void AudioSource::Catch() const {
    float now = Now();
    if (ownPlaying_) ownPosition_ += (now - lastCatch_) * state_.pitch;
    lastCatch_ = now;
}

void AudioSource::Apply() {
    if (auto* b = backend()) b->SetSourceState(id_, state_);
}

void AudioSource::SetVolume(float v) {
    state_.volume = std::clamp(v, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetPitch(float p) {
    Catch();  // the time played so far counts at the old pitch
    state_.pitch = std::max(0.01f, p);
    Apply();
}

void AudioSource::SetMute(bool m) {
    state_.mute = m;
    Apply();
}

void AudioSource::Play() {
    if (!clip) {
        Log::Info("AudioSource on " + gameObject().name() + ": Play without a clip; ignored");
        return;
    }
    ownPlaying_ = true;
    // Loop flag and length are copied, so changing `loop` or `clip` later does not alter what
    // isPlaying says about this play.
    ownLoop_ = loop;
    ownLength_ = clip->length();
    ownPosition_ = 0;
    // Without this, time from before the play would count towards the new position.
    lastCatch_ = Now();
    if (auto* b = backend())
        b->Play({.source = id_, .clip = clip, .oneShot = false, .loop = loop, .state = state_, .time = Now()});
}

void AudioSource::PlayOneShot(AudioClipRef oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Info("AudioSource on " + gameObject().name() + ": PlayOneShot without a clip; ignored");
        return;
    }
    if (auto* b = backend())
        b->Play({.source = id_,
                 .clip = std::move(oneShot),
                 .volumeScale = std::max(0.0f, volumeScale),
                 .state = state_,
                 .time = Now()});
}

void AudioSource::Stop() {
    ownPlaying_ = false;
    if (auto* b = backend()) b->Stop(id_);
}

bool AudioSource::isPlaying() const {
    if (!ownPlaying_) return false;
    if (ownLoop_) return true;
    Catch();
    // ownPlaying_ stays true after a clip runs out; this comparison is what reports its end.
    return ownPosition_ < ownLength_;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace hf
