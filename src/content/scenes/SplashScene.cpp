/*
 * Builds the splash scene and the level manager that scenes share. BuildSplash puts up the title
 * before the object that carries SplashScreen.
 */
#include "content/BuildList.h"
#include "content/prefabs/Hub.h"
#include "content/scenes/Scenes.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SplashScreen.h"
#include "platform/core/GameObject.h"

namespace content {

void AddLevelManager() {
    using ZarnokGame::LevelSystem::LevelManager;
    if (LevelManager::Existing()) return;  // the one from an earlier scene lives on
    auto* level = hf::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    level->persistAcrossScenes = true;
    // The manager gets scene paths, not loaded scenes, so configuring it here loads nothing.
    level->VillageScene = ScenePath("Village");
    level->TutorialScenes = {ScenePath("Tutorial_1"), ScenePath("Tutorial_2")};
    level->LevelScenes = LevelScenePaths();
}

void BuildSplash(hf::Scene&) {
    BuildSplashTitle();
    hf::GameObject::Create("Splash")->AddComponent<SplashScreen>();
}

}  // namespace content
