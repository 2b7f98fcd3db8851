/*
 * Plays the game's sound by letting SDL's audio thread ask the mixer for float samples, which are
 * mixed straight into SDL's own buffer; a failed open leaves no device, and the other methods then
 * do nothing.
 */
#include "app/sdl/AudioDevice.h"

#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace app {

AudioDevice::AudioDevice(hf::Mixer& mixer) : mixer_(mixer) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            hf::Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently.");
            return;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = hf::Mixer::sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        hf::Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently.");
        return;
    }
    // Only the channel count may differ from the request, since SDL converts the rest. It must be
    // stored before the next line starts the device, because the callback divides by it.
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::Callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(user);
    // 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
    const int frames = bytes / int(sizeof(float)) / self->channels_;
    self->mixer_.MixFloat(reinterpret_cast<float*>(stream), frames, self->channels_);
}

}  // namespace app
