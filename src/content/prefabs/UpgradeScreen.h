#pragma once
// The side upgrade screen ("SideUpgrade") of the village: a card per upgrade of
// assets/data/upgrades.json ("Upgrade_<key>"), each priced by the formula named "<key>Price" and
// gated by the requirements named "<key>Needs...", and the button that opens it ("UpgradesButton").
namespace content {

/// `parent` is the village screen the opening button goes on.
void BuildUpgradeScreen(const char* villageCanvas);

}  // namespace content
