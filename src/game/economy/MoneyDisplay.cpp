/*
 * Feeds the money balance to the shared counter, once at Start and then from each change event
 * received while enabled.
 */
#include "game/economy/MoneyDisplay.h"

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::EventSystem::EventManager;

void MoneyDisplay::Start() {
    Write(SaveData::Money());
    // The base builds the icon pulse here; without it MoneyReached would have no sequence to
    // replay.
    CurrencyDisplay::Start();
}

void MoneyDisplay::OnEnable() {
    EventManager::StartListening(Events::OnMoneyChanged, this, &MoneyDisplay::OnMoneyChanged);
}

void MoneyDisplay::OnDisable() {
    EventManager::StopListening(Events::OnMoneyChanged, this, &MoneyDisplay::OnMoneyChanged);
}

void MoneyDisplay::OnMoneyChanged(float money) {
    Write(money);
}
