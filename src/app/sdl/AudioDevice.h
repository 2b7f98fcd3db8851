#pragma once
// The desktop's sound: an SDL audio device whose thread pulls mixed buffers from the Mixer. Where
// no device can be opened the game runs silent; that is logged once and is not an error.
#include <SDL.h>

namespace hf {
class Mixer;
}

namespace app {

class AudioDevice {
public:
    /// `mixer` must outlive this object. Initialises SDL's audio subsystem if needed.
    explicit AudioDevice(hf::Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return device_ != 0; }
    /// Pauses or resumes the device (the window lost or regained the focus).
    void SetPaused(bool paused);

private:
    static void Callback(void* user, Uint8* stream, int bytes);

    hf::Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    bool ownsSubsystem_ = false;
};

}  // namespace app
