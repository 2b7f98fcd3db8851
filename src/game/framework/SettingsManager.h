#pragma once
// The player's settings: their states, stored in the preference store under each setting's key,
// and where a change goes ("Sound" to the audio source, "Haptic" to the haptics library).
#include <string_view>
#include <vector>

#include "game/framework/Setting.h"
#include "game/framework/SingletonComponent.h"

class SettingsManager final : public ZarnokGame::Singleton::SingletonComponent<SettingsManager> {
public:
    static constexpr std::string_view kSoundKey = "Sound";
    static constexpr std::string_view kHapticKey = "Haptic";

    /// Set by content (data assets owned by the asset database).
    std::vector<Setting*> settings;

    /// The state of the setting with that key; 1 when there is none.
    int GetState(std::string_view key) const;
    /// Stores `state` under `key` (also for a key without asset), updates the asset and applies it.
    void SetState(std::string_view key, int state);

protected:
    void ChildInit() override;

private:
    Setting* Find(std::string_view key) const;
    static void Apply(std::string_view key, int state);
};
