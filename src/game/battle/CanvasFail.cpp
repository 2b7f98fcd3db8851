/*
 * Writes the reward as text and has MoneyPopper send the coins from the centre of moneyParent's
 * screen rectangle, or from the origin when moneyParent is not set.
 */
#include "game/battle/CanvasFail.h"

#include <string>

#include "game/economy/MoneyPopper.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CanvasFail::OnEnable() {
    if (hf::Text* text = moneyText.get()) text->text = std::to_string(rewardedMoneyAmount);
    hf::Vec3 source{};
    if (hf::GameObject* parent = moneyParent.get()) {
        hf::Vec2 c = hf::RectTransform::ScreenRectOf(*parent).center();
        source = {c.x, c.y, 0};
    }
    MoneyPopper::Instance().Spawn(kCoins, float(rewardedMoneyAmount), source, 15, {}, true, 0, true);
}
