/*
 * Gives the shared flight its money side: the value to show and credit, and the counter to pulse.
 */
#include "game/economy/MoneyPopUI.h"

#include "game/economy/MoneyDisplay.h"
#include "game/economy/MoneyPopper.h"
#include "game/framework/SaveData.h"

void MoneyPopUI::Pop(hf::Vec3 scatter, hf::Vec3 target, float value, bool hasInterval, float interval, bool credits) {
    // Both fields are set before the flight starts, since a pooled piece still holds those of its
    // last one.
    value_ = value;
    credits_ = credits;
    Fly(scatter, target, value, hasInterval, interval);
}

void MoneyPopUI::Credit() {
    // Reads the balance at landing, so changes made during the flight are kept.
    SaveData::SetMoney(SaveData::Money() + value_);
}

void MoneyPopUI::PulseCounter() {
    // Uses only a popper that already exists; without one the landing has no pulse.
    if (MoneyPopper* popper = MoneyPopper::Existing())
        if (MoneyDisplay* display = popper->moneyDisplay.get()) display->MoneyReached();
}
