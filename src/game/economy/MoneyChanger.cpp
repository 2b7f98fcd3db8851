/*
 * Overwrites the saved balance with a fixed amount instead of adding to it.
 */
#include "game/economy/MoneyChanger.h"

#include "game/framework/SaveData.h"

void MoneyChanger::ChangeMoney() { SaveData::SetMoney(money); }
