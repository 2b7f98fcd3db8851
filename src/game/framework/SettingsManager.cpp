/*
 * Loads each setting's stored state at start-up and later sends changes to the asset, the store
 * and the audio or haptics manager.
 */
#include "game/framework/SettingsManager.h"

#include "game/framework/AudioManager.h"
#include "game/framework/HapticManager.h"
#include "game/framework/SaveData.h"

void SettingsManager::ChildInit() {
    for (Setting* s : settings) {
        if (!s) continue;
        s->state = SaveData::GetSettingState(s->key);
        // A stored "off" holds from the first frame, not only once a toggle for it has started.
        Apply(s->key, s->state);
    }
}

Setting* SettingsManager::Find(std::string_view key) const {
    for (Setting* s : settings)
        if (s && s->key == key) return s;
    return nullptr;
}

// Answers from the asset, not the store, so a state written straight through SaveData goes unseen
// until ChildInit runs again.
int SettingsManager::GetState(std::string_view key) const {
    const Setting* s = Find(key);
    return s ? s->state : 1;
}

void SettingsManager::SetState(std::string_view key, int state) {
    if (Setting* s = Find(key)) s->state = state;
    SaveData::SetSettingState(key, state);
    Apply(key, state);
}

// A key other than these two is ignored here, though SetState has still stored it.
void SettingsManager::Apply(std::string_view key, int state) {
    if (key == kSoundKey)
        AudioManager::Instance().SetSound(state != 0);
    else if (key == kHapticKey)
        HapticManager::Instance().SetHaptic(state != 0);
}
