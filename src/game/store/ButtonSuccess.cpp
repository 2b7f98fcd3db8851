/*
 * Stores the raised level before asking the curtain to close; if no LevelManager exists when the
 * callback runs, no village opens.
 */
#include "game/store/ButtonSuccess.h"

#include "game/framework/CanvasLoading.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"

void ButtonSuccess::OnClick() {
    if (clicked_) return;
    clicked_ = true;
    SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
    CanvasLoading::CloseThen([] {
        if (auto* levels = ZarnokGame::LevelSystem::LevelManager::Existing()) levels->OpenVillage();
    });
}
