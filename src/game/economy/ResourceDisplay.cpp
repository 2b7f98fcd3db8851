/*
 * Feeds the resource amount to the shared counter, on every enabling and on each change event
 * received while enabled.
 */
#include "game/economy/ResourceDisplay.h"

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::EventSystem::EventManager;

void ResourceDisplay::OnEnable() {
    EventManager::StartListening(Events::OnResourceChanged, this, &ResourceDisplay::OnResourceChanged);
    // Picks up changes made while disabled, when no event reached this counter.
    Write(float(SaveData::Resource()));
}

void ResourceDisplay::OnDisable() {
    EventManager::StopListening(Events::OnResourceChanged, this, &ResourceDisplay::OnResourceChanged);
}

void ResourceDisplay::OnResourceChanged(int resource) {
    Write(float(resource));
}
