#pragma once
// A flying resource piece (pooled; see CurrencyPiece).
#include "game/economy/CurrencyPiece.h"

class ResourcePopUI : public CurrencyPiece {
public:
    /// Shows the piece's value. May be empty.
    hf::Ref<hf::Text> resourceField;

    /// Starts a flight that adds `value` to the resource on arrival (nothing when `value` <= 0).
    /// `scatter` and `target` in screen pixels; `interval` in seconds.
    /// With `credits` false the value is only shown (the payout was credited beforehand).
    void Pop(hf::Vec3 scatter, hf::Vec3 target, int value, bool hasInterval, float interval, bool credits = true);

protected:
    hf::Text* field() const override { return resourceField.get(); }
    void Credit() override;
    bool HasValue() const override { return value_ > 0; }
    void PulseCounter() override;

private:
    int value_ = 0;
};
