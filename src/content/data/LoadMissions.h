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

void LoadMissions(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
