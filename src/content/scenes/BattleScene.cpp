#include "content/scenes/Scenes.h"
#include "content/prefabs/CurrencyCounters.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/MissionList.h"
#include "content/prefabs/Offers.h"
#include "content/prefabs/ScreenManagers.h"
#include "content/prefabs/SettingsScreen.h"
#include "content/prefabs/Upgrades.h"
#include "game/framework/GameManager.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildBattle(hf::Scene&, const BattleLevel& level) {
    hf::GameObject::Create(level.boss ? "BossBattle" : "Battle");
    hf::GameObject::Create("GameManager")->AddComponent<GameManager>();
    BuildCurrencyCounters(false);
    BuildMissionList();
    BuildOfferManager();
    BuildUpgradeManager();
    BuildScreenManagers();
    BuildSettingsScreen();
    BuildLoadingCurtain();
}

}  // namespace content
