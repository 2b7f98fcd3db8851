/*
 * Restarts the level, searching the scene for a manager when Existing returns none.
 */
#include "game/battle/ButtonFail.h"

#include "game/framework/LevelManager.h"

using ZarnokGame::LevelSystem::LevelManager;

void ButtonFail::OnClick() {
    LevelManager* manager = LevelManager::Existing();
    if (!manager) manager = engine().FindObjectOfType<LevelManager>();
    if (manager) manager->Restart();
}
