#pragma once
// assets/data/settings.json: {"settings": [{"key": "Sound", "state": 1}, ...]}, state 1 on, 0 off
// (the value a fresh install starts with; the player's choice is kept in the preference store).
// Every shipped setting ("Sound", "Haptic") is always there: entries the file lacks, or the whole
// set when it does not load, come from the shipped file, as built into the program.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadSettings(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
