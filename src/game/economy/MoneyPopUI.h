#pragma once
// A flying money piece (pooled; see CurrencyPiece).
#include "game/economy/CurrencyPiece.h"

class MoneyPopUI : public CurrencyPiece {
public:
    /// Shows the piece's value rounded to an integer. May be empty.
    hf::Ref<hf::Text> moneyField;

    /// Starts a flight that adds `value` to the money on arrival (nothing when `value` <= 0).
    /// `scatter` and `target` in screen pixels; `interval` in seconds.
    /// With `credits` false the value is only shown (the payout was credited beforehand).
    void Pop(hf::Vec3 scatter, hf::Vec3 target, float value, bool hasInterval, float interval, bool credits = true);

protected:
    hf::Text* field() const override { return moneyField.get(); }
    void Credit() override;
    bool HasValue() const override { return value_ > 0; }
    void PulseCounter() override;

private:
    float value_ = 0;
};
