#include "content/BuildList.h"
#include "content/scenes/Scenes.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SplashScreen.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildSplash(hf::Scene&) {
    // The level manager starts here and lives for the whole run.
    auto* managers = hf::GameObject::Create("LevelManager");
    auto* level = managers->AddComponent<ZarnokGame::LevelSystem::LevelManager>();
    level->persistAcrossScenes = true;
    level->VillageScene = ScenePath("Village");
    level->TutorialScenes = {ScenePath("Tutorial_1"), ScenePath("Tutorial_2")};
    level->LevelScenes = LevelScenePaths();

    hf::GameObject::Create("Splash")->AddComponent<SplashScreen>();
}

}  // namespace content
