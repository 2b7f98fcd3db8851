#include "content/scenes/Scenes.h"
#include "content/data/LoadVillages.h"
#include "content/data/VillagePlan.h"
#include "content/prefabs/CollectionButtons.h"
#include "content/prefabs/CurrencyCounters.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/MetaButtons.h"
#include "content/prefabs/MissionList.h"
#include "content/prefabs/Offers.h"
#include "content/prefabs/ScreenManagers.h"
#include "content/prefabs/SettingsScreen.h"
#include "content/prefabs/UpgradeScreen.h"
#include "content/prefabs/VillageHud.h"
#include "content/prefabs/VillageWorld.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"

namespace content {

// The village between battles. Buttons for other screens go on the village screen at the free
// places VillageButtonSpot names (three down each side under the counters); add their builders
// after BuildVillageHud.
void BuildVillage(hf::Scene&) {
    hf::GameObject::Create("Village");
    static const VillagePlan kEmpty;
    const VillagePlan* plan = hf::Engine::Current().assets().Find<VillagePlan>(kVillagePlan);
    VillageWorld world = BuildVillageWorld(plan ? *plan : kEmpty);
    BuildCurrencyCounters(true);
    BuildOfferManager();  // before the offer panels, which look their offers up
    BuildVillageHud(world);
    BuildUpgradeScreen(kVillageCanvas);
    BuildMissionList();
    BuildMetaButtons(MetaScreen::Village);
    BuildCollectionButtons();
    BuildScreenManagers();
    BuildSettingsScreen();
    BuildLoadingCurtain();
}

}  // namespace content
