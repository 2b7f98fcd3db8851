/*
 * The first press starts closing the loading curtain and leaves opening the map to its callback;
 * later presses on this instance do nothing.
 */
#include "game/meta/ButtonMap.h"

#include "game/framework/CanvasLoading.h"
#include "game/framework/LevelManager.h"

using ZarnokGame::LevelSystem::LevelManager;

void ButtonMap::OnClick() {
    if (clicked_) return;
    clicked_ = true;
    CanvasLoading::CloseThen([] { LevelManager::Instance().OpenMap(); });
}
