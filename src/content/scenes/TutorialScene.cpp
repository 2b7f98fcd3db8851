#include "content/scenes/Scenes.h"
#include "content/prefabs/CurrencyCounters.h"
#include "content/prefabs/LoadingCurtain.h"
#include "content/prefabs/MissionList.h"
#include "content/prefabs/Offers.h"
#include "content/prefabs/ScreenManagers.h"
#include "game/framework/GameManager.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildTutorial(hf::Scene&, int index) {
    // The first tutorial scene teaches the battle, the second the village.
    hf::GameObject::Create(index == 0 ? "TutorialBattle" : "TutorialVillage");
    if (index == 0) hf::GameObject::Create("GameManager")->AddComponent<GameManager>();
    BuildCurrencyCounters(index == 1);
    BuildMissions();
    BuildOfferManager();
    BuildScreenManagers();
    BuildLoadingCurtain();
}

}  // namespace content
