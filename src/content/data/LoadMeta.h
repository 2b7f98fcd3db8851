#pragma once
// The daily and meta loops' data files:
// - assets/data/quests.json: {"quests": [{"key", "description", "descriptionTr", "tags", "reward",
//   "goal"}, ...]}, the chain in order; "key" is one of the mission trigger words.
// - assets/data/daily_spin.json: {"segments": [{"value", "type" ("Money", "Resource" or "Item"),
//   "sprite"}, ...]}, in wheel order (at least two).
// - assets/data/daily_rewards.json: {"days": n, "rewards": [{"key", "iconKey", "formula"}, ...],
//   "icons": {"default": sprite, key: sprite, ...}}; reward i pays on days i, i + count, ...
// A bad entry is logged with the file, the entry and the field and left out; a file that does not
// load leaves its feature empty (no quests, no wheel, no day blocks) and says so.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

void LoadQuests(hf::AssetDatabase& db, const std::filesystem::path& dataDir);
void LoadDailySpin(hf::AssetDatabase& db, const std::filesystem::path& dataDir);
void LoadDailyRewards(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
