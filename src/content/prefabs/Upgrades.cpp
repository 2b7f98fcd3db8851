/*
 * Creates the object that carries the upgrade manager and hands it every Upgrade in the asset
 * database, in the database's order.
 */
#include "content/prefabs/Upgrades.h"

#include "game/economy/UpgradeManager.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"

namespace content {

void BuildUpgradeManager() {
    using namespace ZarnokGame::UpgradeSystem;
    auto* manager = hf::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
    manager->upgrades = hf::Engine::Current().assets().All<Upgrade>();
}

}  // namespace content
