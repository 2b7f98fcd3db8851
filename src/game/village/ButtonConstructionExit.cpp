/*
 * Sends the exit event on a click, or on hearing that the resource is at 0 or less.
 */
#include "game/village/ButtonConstructionExit.h"

#include "game/framework/EventManager.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonConstructionExit::OnEnable() {
    EventManager::StartListening(Events::OnResourceChanged, this, &ButtonConstructionExit::OnResourceChanged);
}

void ButtonConstructionExit::OnDisable() {
    EventManager::StopListening(Events::OnResourceChanged, this, &ButtonConstructionExit::OnResourceChanged);
}

void ButtonConstructionExit::OnClick() {
    EventManager::TriggerEvent(Events::OnConstructionExit);
}

void ButtonConstructionExit::OnResourceChanged(int resource) {
    // Takes the same path as a click, so listeners need not tell the two apart.
    if (resource <= 0) OnClick();
}
