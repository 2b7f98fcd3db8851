#pragma once
// The speed side offer "RV_Speed": its video boosts the battle to the offer's IntValue for the
// offer's useTime seconds (the speed booster's boost mode).
#include "game/ads/RV_SideOffer.h"

namespace hf {
class Text;
}

class RV_Speed : public RV_SideOffer {
public:
    static constexpr const char* kPlacement = "RV_Speed";

    OfferSO* speedOffer = nullptr;
    hf::Ref<hf::Text> multiplierText;
    /// No rule reads it.
    float RV_time = 0;

    void OnClick() override;
    void Start() override;

protected:
    OfferSO* Offer() const override { return speedOffer; }
};
