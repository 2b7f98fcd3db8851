/*
 * Routes clips, pitch and mute through one source, which Source() finds or adds whenever the
 * reference is empty.
 */
#include "game/framework/AudioManager.h"

#include "platform/engine/Engine.h"

void AudioManager::ChildInit() { Source(); }

hf::AudioSource* AudioManager::Source() {
    if (!audioSource) {
        auto* own = GetComponent<hf::AudioSource>();
        audioSource = own ? own : gameObject().AddComponent<hf::AudioSource>();
    }
    return audioSource.get();
}

void AudioManager::PlayAudio(const hf::AudioClipRef& clip) {
    if (!clip) return;
    if (hf::AudioSource* s = Source()) s->PlayOneShot(clip);
}

void AudioManager::PlayWithPitch(const hf::AudioClipRef& clip) {
    PlayAudio(clip);
    // Raised after playing, so from pitch 1 a run of clips starts at 1, 1.005 and 1.01.
    if (hf::AudioSource* s = Source()) s->SetPitch(s->pitch() + pitchIncreaseAmount);
}

void AudioManager::ResetPitch() {
    // The delayed call holds its own reference to the source and does not touch the manager.
    hf::Ref<hf::AudioSource> source = audioSource;
    pitchReset_ = engine().tweens().DelayedCall(kPitchResetDelay, [source] {
        if (source) source->SetPitch(1);
    });
}

void AudioManager::SetSound(bool state) {
    if (hf::AudioSource* s = Source()) s->SetMute(!state);
}

void AudioManager::OnDestroy() { pitchReset_.Kill(); }
