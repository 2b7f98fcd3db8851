#include "game/economy/UpgradeManager.h"

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

namespace ZarnokGame::UpgradeSystem {

using ZarnokGame::EventSystem::EventManager;

void UpgradeManager::ChildInit() {
    // The asset's configured level is never used: the store (1 when absent) decides.
    for (UpgradeSystem::Upgrade* u : upgrades)
        if (u) u->level = SaveData::GetUpgradeLevel(u->key);
}

UpgradeSystem::Upgrade* UpgradeManager::GetUpgrade(std::string_view key) const {
    for (UpgradeSystem::Upgrade* u : upgrades)
        if (u && u->key == key) return u;
    return nullptr;
}

float UpgradeManager::GetLevel(std::string_view key) const {
    auto* u = GetUpgrade(key);
    return u ? float(u->level) : 0.0f;
}

float UpgradeManager::GetMaxLevel(std::string_view key) const {
    auto* u = GetUpgrade(key);
    return u ? float(u->maxLevel) : 0.0f;
}

bool UpgradeManager::Upgrade(std::string_view key, int levelToIncrease) {
    return Upgrade(GetUpgrade(key), levelToIncrease);
}

bool UpgradeManager::Upgrade(UpgradeSystem::Upgrade* upgrade, int levelToIncrease) {
    if (!upgrade) return false;
    int next = upgrade->level + levelToIncrease;
    if (!upgrade->infinite && next > upgrade->maxLevel) return false;
    upgrade->level = next;
    SaveData::SetUpgradeLevel(upgrade->key, next);
    return true;
}

void UpgradeManager::UpgradeDangerously(std::string_view key, int levelToIncrease) {
    UpgradeSystem::Upgrade* upgrade = GetUpgrade(key);
    if (Upgrade(upgrade, levelToIncrease)) EventManager::TriggerEvent(Events::OnUpgrade, upgrade);
}

}  // namespace ZarnokGame::UpgradeSystem
