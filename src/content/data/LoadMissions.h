#pragma once
// assets/data/missions.json: {"missions": [{"Key", "TriggerKey", "Description", "Goal",
// "Reward"}, ...]}, in display order (only the first three open missions advance, so the list
// starts with the easy ones). A file that does not load gives the shipped missions, as built into
// the program.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

/// The trigger words play reports; a mission with any other trigger can never advance (logged).
inline constexpr const char* kMissionTriggers[] = {"Merge", "Hero",      "Spawn", "Upgrade", "Tap",
                                                   "Break", "Sacrifice", "Kill",  "Earn",    "Damage"};

void LoadMissions(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
