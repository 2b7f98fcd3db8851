/*
 * Raises the exit event on a click, and reuses that click path when a balance change heard while
 * enabled reports no resource.
 */
#include "game/village/ButtonConstructionExit.h"

#include "game/framework/EventManager.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonConstructionExit::OnEnable() {
    // The balance is not read here, so the automatic exit waits for a later change.
    EventManager::StartListening("OnResourceChanged", this, &ButtonConstructionExit::OnResourceChanged);
}

void ButtonConstructionExit::OnDisable() {
    EventManager::StopListening("OnResourceChanged", this, &ButtonConstructionExit::OnResourceChanged);
}

void ButtonConstructionExit::OnClick() { EventManager::TriggerEvent("OnConstructionExit"); }

void ButtonConstructionExit::OnResourceChanged(int resource) {
    if (resource <= 0) OnClick();
}
