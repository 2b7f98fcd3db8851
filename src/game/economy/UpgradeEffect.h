#pragma once
// What an upgrade does, as a factor on the value it names: `from` at level 1, `to` at its maximum
// level, straight between (authored in upgrades.json). Read where the game uses the value: the
// player's base health, the money enemies pay, turret fire rate, turret platforms.
#include <string>
#include <string_view>

#include "platform/core/AssetDatabase.h"

namespace ZarnokGame::UpgradeSystem {

class UpgradeEffect : public hf::Asset {
public:
    std::string key;  ///< the upgrade's key
    float from = 1;
    float to = 1;

    /// The factor at the upgrade's stored level; 1 without an effect or upgrade of that key.
    static float Factor(std::string_view key);
};

}  // namespace ZarnokGame::UpgradeSystem
