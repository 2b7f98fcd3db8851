/*
 * Forwards a click to the event manager and keeps no state.
 */
#include "game/battle/ButtonStart.h"

#include "game/framework/EventManager.h"

void ButtonStart::OnClick() {
    ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnGameStarted);
}
