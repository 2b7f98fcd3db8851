#pragma once
// assets/data/upgrades.json:
//   "prices":       [{"name", "equation"}]                         UpgradePrice formulas in x
//   "upgrades":     [{"key", "displayName", "icon", "disabledIcon", "maxLevel", "infinite",
//                     "effect": [factor at level 1, factor at maxLevel]}]       an UpgradeEffect
//   "requirements": [{"name", "upgrade": an upgrade key, "levels": [[Item1, Item2], ...]}]
//   "capacities":   [{"name", "count", "capacity"}]
// The price of upgrade K is the UpgradePrice named K + "Price"; the board's slot upgrades use
// "SlotUpgradePrice". A section the file lacks or that does not load comes from the shipped file,
// as built into the program;
// a formula that does not evaluate is logged here already.
#include <filesystem>

namespace hf {
class AssetDatabase;
}

namespace content {

/// The UpgradePrice asset of the board's slot upgrades.
inline constexpr const char* kSlotUpgradePrice = "SlotUpgradePrice";

void LoadUpgrades(hf::AssetDatabase& db, const std::filesystem::path& dataDir);

}  // namespace content
