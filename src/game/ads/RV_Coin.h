#pragma once
// The income-multiplier side offer "RV_Coin": its video ("RV_IncomeMultiplier") multiplies the
// money hit enemies drop by `multiplier` for the offer's useTime seconds. The multiplier is back to
// 1 when the use phase ends, and when the button goes with its scene.
#include "game/ads/RV_SideOffer.h"

namespace hf {
class Text;
}

class RV_Coin : public RV_SideOffer {
public:
    static constexpr const char* kPlacement = "RV_IncomeMultiplier";

    OfferSO* coinOffer = nullptr;
    int multiplier = 2;
    hf::Ref<hf::Text> multiplierText;

    /// The button: requests the video when one is ready (and no use phase runs).
    void OnClick() override;
    void Start() override;

protected:
    OfferSO* Offer() const override { return coinOffer; }
    void OnUsageEnded() override;
};
