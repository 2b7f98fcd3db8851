#pragma once
// More resource when building stalls: shown on "OnOfferShow" for constructionOffer (which starts
// that offer's cooldown); a watched "RV_Construction" video pays 150 resource in 10 pieces. Shown
// while no video is ready, its watch button takes no presses.
#include "game/ads/RV.h"

class OfferSO;
namespace hf {
class Button;
}

class RV_Construction : public RV {
public:
    static constexpr const char* kPlacement = "RV_Construction";
    static constexpr int kReward = 150;
    static constexpr int kPieces = 10;
    static constexpr float kScatter = 250;

    OfferSO* constructionOffer = nullptr;
    hf::Ref<hf::GameObject> constructionPanel;
    /// The watch button.
    hf::Ref<hf::Button> claimButton;

    /// The watch button.
    void OnRewardedClick();
    /// The close button.
    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOfferShow(OfferSO* offer);
    void Hide();

    bool waiting_ = false;
};
