/*
 * Routes start-up by saved progress: a non-zero "Tutorial" value, which a structure count also
 * produces, leads to the village, otherwise to tutorial scene 0.
 */
#include "game/framework/LevelSelector.h"

#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::LevelSystem::LevelManager;

void LevelSelector::Awake() {
    SaveData::SetBool("ShowDailyReward", true);
    if (SaveData::IsFirstLaunch()) SaveData::SetIsFirstLaunch(false);
    if (SaveData::IsTutorialFinished()) {
        LevelManager::Instance().OpenVillage();
    } else {
        LevelManager::Instance().OpenTutorialLevel(0);
    }
}
