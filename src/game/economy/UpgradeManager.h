#pragma once
// Holds the managed upgrades, loads their levels from the preference store when it is created and
// raises levels, writing each new level through at once. Its raises announce nothing; the caller
// announces a bought upgrade ("OnUpgrade"), except UpgradeDangerously, which does.
#include <string_view>
#include <vector>

#include "game/economy/Upgrade.h"
#include "game/framework/SingletonComponent.h"

namespace ZarnokGame::UpgradeSystem {

class UpgradeManager final : public ZarnokGame::Singleton::SingletonComponent<UpgradeManager> {
public:
    /// Set by content before the manager wakes (the assets outlive every scene).
    std::vector<UpgradeSystem::Upgrade*> upgrades;

    /// Returns its argument: the hook through which buttons obtain the managed instance.
    UpgradeSystem::Upgrade* Initialize(UpgradeSystem::Upgrade* upgrade) { return upgrade; }
    /// The first managed upgrade with this key, or nullptr.
    UpgradeSystem::Upgrade* GetUpgrade(std::string_view key) const;
    /// The level, or 0 when no managed upgrade has the key.
    float GetLevel(std::string_view key) const;
    /// maxLevel, or 0 when no managed upgrade has the key.
    float GetMaxLevel(std::string_view key) const;

    /// Raises the level by `levelToIncrease` (a negative amount lowers it) and stores it. False,
    /// changing nothing, when the new level would pass the maximum of a finite upgrade or when no
    /// managed upgrade has the key.
    bool Upgrade(std::string_view key, int levelToIncrease);
    bool Upgrade(UpgradeSystem::Upgrade* upgrade, int levelToIncrease);
    /// The same raise; on success it raises "OnUpgrade" with the upgrade.
    void UpgradeDangerously(std::string_view key, int levelToIncrease);

protected:
    void ChildInit() override;
};

}  // namespace ZarnokGame::UpgradeSystem
