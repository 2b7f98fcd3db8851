#pragma once
// The random-egg side offer "RV_RandomEgg": its video puts a random free egg on the board. The
// button's egg picture cycles through `eggSprites` as decoration. Pressed while the board has no
// free slot it does nothing.
#include <string>
#include <vector>

#include "game/ads/RV_SideOffer.h"
#include "platform/tween/Tween.h"

class RV_RandomEgg : public RV_SideOffer {
public:
    static constexpr const char* kPlacement = "RV_RandomEgg";
    /// Seconds each picture stays.
    static constexpr float kCycle = 0.4f;

    OfferSO* randomEggOffer = nullptr;
    /// Sprite names; with `eggColors` (same length or empty) the tint of each.
    std::vector<std::string> eggSprites;
    std::vector<hf::Color> eggColors;
    hf::Ref<hf::Image> eggImage;
    int eggIndex = 0;
    hf::Tween seq;

    void OnClick() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    OfferSO* Offer() const override { return randomEggOffer; }

private:
    void ShowNextEgg();
};
