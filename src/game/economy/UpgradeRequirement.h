#pragma once
// A gate on buying an upgrade: from level Item1 of the upgrade being bought, `upgrade` must be at
// level Item2 or above. Couples are read in list order and a later match overrides an earlier
// one, so lists are normally sorted by Item1.
#include <vector>

#include "platform/core/AssetDatabase.h"

namespace ZarnokGame::UpgradeSystem {

class Upgrade;

struct LevelCouple {
    int Item1 = 0;
    int Item2 = 0;
};

class UpgradeRequirement : public hf::Asset {
public:
    /// The upgrade that must be high enough. An empty one meets no requirement above 0.
    Upgrade* upgrade = nullptr;
    std::vector<LevelCouple> levels;

    /// Whether the requirement is met while the upgrade being bought is at `currentLevel`. No
    /// matching couple (or an empty list): met.
    bool Evaluate(int currentLevel) const;
    /// Item2 of the last couple whose Item1 <= level; 0 when none does.
    int GetItem2(int level) const;
    /// Item1 of the last couple whose Item2 <= level; 0 when none does.
    int GetItem1(int level) const;
};

}  // namespace ZarnokGame::UpgradeSystem
