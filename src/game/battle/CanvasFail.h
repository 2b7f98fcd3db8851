#pragma once
// The defeat screen. Every time it becomes enabled it shows and pays the consolation reward:
// rewardedMoneyAmount in 10 flying coins from moneyParent, credited as each lands.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hf {
class Text;
}

class CanvasFail : public hf::Component {
public:
    static constexpr int kCoins = 10;

    hf::Ref<hf::GameObject> moneyParent;  ///< a UI element: the coins leave its centre on screen
    hf::Ref<hf::Text> moneyText;
    int rewardedMoneyAmount = 100;

    void OnEnable() override;
};
