#include "game/economy/UpgradeManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"

namespace ZarnokGame::UpgradeSystem {

using ZarnokGame::EventSystem::EventManager;

void UpgradeManager::ChildInit() {
    // The asset's configured level is never used: the store (1 when absent) decides.
    for (UpgradeSystem::Upgrade* u : upgrades) {
        if (!u) continue;
        const int stored = SaveData::GetUpgradeLevel(u->key);
        // Only a damaged store holds a level out of range; read as the nearest bound, it can no
        // longer price a level below zero (a purchase that pays) or map an effect far past its top.
        const int top = u->infinite ? std::numeric_limits<int>::max() : std::max(u->maxLevel, 1);
        u->level = std::clamp(stored, 1, top);
        if (u->level != stored)
            hf::Log::Info("UpgradeManager: stored level " + std::to_string(stored) + " of \"" + u->key +
                          "\" is outside 1.." + std::to_string(top) + "; it reads as " + std::to_string(u->level) +
                          ".");
    }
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
    // Refused whole, not trimmed: at level 19 of 20, adding 1 passes and adding 2 changes nothing.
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
