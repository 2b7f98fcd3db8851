/*
 * Connects to a Button on the same object at Awake and looks up the clip at each click, so a
 * replaced clickSound is heard at once.
 */
#include "game/framework/ButtonSound.h"

#include "game/framework/AudioManager.h"
#include "platform/ui/Button.h"

void ButtonSound::Awake() {
    if (auto* button = GetComponent<hf::Button>()) {
        button_ = button;
        clickConnection_ = button->onClick.Connect(hf::IfAlive(this, &ButtonSound::Click));
    }
}

void ButtonSound::OnDestroy() {
    if (hf::Button* button = button_.get()) button->onClick.Disconnect(clickConnection_);
}

void ButtonSound::Click() {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayAudio(audio.clickSound);
}
