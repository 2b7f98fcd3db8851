/*
 * Keeps the alert in step with the mission manager, listening only while enabled.
 */
#include "game/meta/ButtonMissions.h"

#include "game/framework/EventManager.h"
#include "game/meta/MissionManager.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonMissions::OnEnable() {
    EventManager::StartListening(Events::MissionProgress, this, &ButtonMissions::Refresh);
    // Reports sent while disabled were missed, so the alert is brought up to date here.
    Refresh();
}

void ButtonMissions::OnDisable() {
    EventManager::StopListening(Events::MissionProgress, this, &ButtonMissions::Refresh);
}

void ButtonMissions::Refresh() {
    if (alert) alert->SetActive(MissionManager::Instance().HasUnclaimedMissions());
}

void ButtonMissions::OnClick() {
    // Hidden even if a mission is still unclaimed, until the next Refresh.
    if (alert) alert->SetActive(false);
}
