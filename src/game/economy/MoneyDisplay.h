#pragma once
// The on-screen money counter: prints the balance compactly and follows "OnMoneyChanged" while
// enabled. It writes the balance once at Start only: re-enabled after a change, it shows the old
// amount until the next change.
#include "game/economy/CurrencyDisplay.h"

class MoneyDisplay : public CurrencyDisplay {
public:
    /// The coin icon: pulse target and where money pieces fly. May be empty.
    hf::Ref<hf::Image> moneyIcon;

    void OnMoneyChanged(float money);
    /// Replays the icon pulse (a money piece landed).
    void MoneyReached() { Pulse(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    hf::Image* icon() const override { return moneyIcon.get(); }
};
