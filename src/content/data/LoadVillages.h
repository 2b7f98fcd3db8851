#pragma once
// assets/data/villages.json:
//   "blockSize": world units of one block's edge
//   "offlineEarnings": {"minNeededOfflineHours", "maxOfflineHours"}
//   "villages": [{"name", "ground": "#RRGGBB", "water": [[x, z, width, depth], ...], "structures": [
//       {"name", "shape": "house" | "tower" | "mill" | "bridge" | "well", "at": [x, z], "facing",
//        "width", "depth", "height", "walls", "roof", "trim"}]}]
// One VillagePlan asset named "Villages" holds them in building order. An entry that cannot be used
// (no name, a second name, an unknown shape, a village without structures) is logged with its place
// and skipped; a bad field is logged and takes its default; sizes are kept within 1..12 blocks.
// Without a readable file the plan has no villages (logged) and the village has nothing to build.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

inline constexpr const char* kVillagePlan = "Villages";

void LoadVillages(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
