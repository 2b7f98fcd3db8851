/*
 * Adds the reward to the saved balance first, then has the popper show the same amount as already
 * credited.
 */
#include "game/meta/ClaimPayout.h"

#include "game/economy/MoneyPopper.h"
#include "game/framework/SaveData.h"

void PayClaim(ClaimCurrency currency, int pieces, float value, hf::Vec3 source, float scatterRange, bool uiSpace) {
    MoneyPopper& popper = MoneyPopper::Instance();
    if (currency == ClaimCurrency::Resource) {
        // Resources are whole numbers: a value of 12.7 adds and shows 12, while money keeps its
        // fraction.
        SaveData::SetResource(SaveData::Resource() + int(value));
        popper.ShowCreditedResources(pieces, int(value), source, scatterRange, uiSpace);
    } else {
        SaveData::SetMoney(SaveData::Money() + value);
        popper.ShowCredited(pieces, value, source, scatterRange, uiSpace);
    }
}
