#pragma once
// One player setting: its preference key and its state (1 on, 0 off). The game has two, "Sound"
// and "Haptic", loaded from assets/data/settings.json; SettingsManager keeps `state` in step with
// the preference store while the game runs.
#include <string>

#include "platform/core/AssetDatabase.h"

class Setting : public hf::Asset {
public:
    std::string key;
    int state = 1;
};
