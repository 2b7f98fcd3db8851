#pragma once
// The upgrade manager of a scene, managing every upgrade of assets/data/upgrades.json.

namespace content {

void BuildUpgradeManager();

}  // namespace content
