#pragma once
// An income-rate label such as "$1.5K/s", following "OnMoneyPerSecondChanged" while enabled.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class MoneyPerSecondDisplay : public hf::Component {
public:
    hf::Ref<hf::Text> textField;

    /// The one-decimal compact text of `number` (the second argument is not used).
    static std::string Evaluate(float number, bool money = true);
    /// Writes "$" + Evaluate(money) + "/s".
    void OnMoneyPerSecondChanged(float money);

    void OnEnable() override;
    void OnDisable() override;
};
