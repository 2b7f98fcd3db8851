/*
 * Turns each income-rate event received while enabled into a label, wrapping the compact number in
 * a dollar sign and a per-second suffix.
 */
#include "game/economy/MoneyPerSecondDisplay.h"

#include "game/economy/AmountText.h"
#include "game/framework/EventManager.h"
#include "platform/ui/Text.h"

using ZarnokGame::EventSystem::EventManager;

std::string MoneyPerSecondDisplay::Evaluate(float number, bool) {
    return CompactRateText(number);
}

void MoneyPerSecondDisplay::OnMoneyPerSecondChanged(float money) {
    if (textField) textField->text = "$" + Evaluate(money) + "/s";
}

void MoneyPerSecondDisplay::OnEnable() {
    // Enabling only subscribes and writes nothing, so the label keeps its earlier text until the
    // next event.
    EventManager::StartListening(Events::OnMoneyPerSecondChanged, this,
                                 &MoneyPerSecondDisplay::OnMoneyPerSecondChanged);
}

void MoneyPerSecondDisplay::OnDisable() {
    EventManager::StopListening(Events::OnMoneyPerSecondChanged, this,
                                &MoneyPerSecondDisplay::OnMoneyPerSecondChanged);
}
