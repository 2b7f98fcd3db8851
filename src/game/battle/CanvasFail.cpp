#include "game/battle/CanvasFail.h"

#include <string>

#include "game/economy/MoneyPopper.h"
#include "game/framework/SaveData.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CanvasFail::OnEnable() {
    if (hf::Text* text = moneyText.get()) text->text = std::to_string(rewardedMoneyAmount);
    hf::Vec3 source{};
    if (hf::GameObject* parent = moneyParent.get()) {
        hf::Vec2 c = hf::RectTransform::ScreenRectOf(*parent).center();
        source = {c.x, c.y, 0};
    }
    // Credited and committed now; the coins only show it. Paid as they landed, a retry tapped
    // while they flew (the scene reloads) or a kill lost the rest of the consolation.
    {
        hf::StorageTransaction tx;
        SaveData::SetMoney(SaveData::Money() + float(rewardedMoneyAmount));
    }
    MoneyPopper::Instance().ShowCredited(kCoins, float(rewardedMoneyAmount), source, 15, true, true);
}
