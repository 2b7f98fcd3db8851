/*
 * Supplies the resource side of a piece's flight: the amount, its crediting to the store and the
 * counter pulse.
 */
#include "game/economy/ResourcePopUI.h"

#include "game/economy/MoneyPopper.h"
#include "game/economy/ResourceDisplay.h"
#include "game/framework/SaveData.h"

void ResourcePopUI::Pop(hf::Vec3 scatter, hf::Vec3 target, int value, bool hasInterval, float interval, bool credits) {
    value_ = value;
    credits_ = credits;
    Fly(scatter, target, value, hasInterval, interval);
}

void ResourcePopUI::Credit() {
    // The balance is read at this moment, so pieces add up: 10, then two pieces of 5, gives 20.
    SaveData::SetResource(SaveData::Resource() + value_);
}

void ResourcePopUI::PulseCounter() {
    if (MoneyPopper* popper = MoneyPopper::Existing())
        if (ResourceDisplay* display = popper->resourceDisplay.get()) display->ResourceReached();
}
