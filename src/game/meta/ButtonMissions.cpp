/*
 * Enabling the button sets its alert from the unclaimed missions, and a press hides it until the
 * next enabling.
 */
#include "game/meta/ButtonMissions.h"

#include "game/meta/MissionManager.h"

void ButtonMissions::OnEnable() {
    if (alert) alert->SetActive(MissionManager::Instance().HasUnclaimedMissions());
}

void ButtonMissions::OnClick() {
    if (alert) alert->SetActive(false);
}
