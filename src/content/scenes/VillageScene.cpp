#include "content/scenes/Scenes.h"
#include "content/prefabs/CurrencyCounters.h"
#include "content/prefabs/Hub.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/MetaButtons.h"
#include "content/prefabs/MissionList.h"
#include "content/prefabs/Offers.h"
#include "content/prefabs/ScreenManagers.h"
#include "content/prefabs/SettingsScreen.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildVillage(hf::Scene&) {
    hf::GameObject::Create("Village");
    BuildVillageGrounds();
    BuildVillageMapButton();
    BuildCurrencyCounters(true);
    BuildMissionList();
    BuildMetaButtons(MetaScreen::Village);
    BuildOfferManager();
    BuildScreenManagers();
    BuildSettingsScreen();
    BuildLoadingCurtain();
}

}  // namespace content
