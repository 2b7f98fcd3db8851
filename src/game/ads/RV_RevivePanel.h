#pragma once
// The revive offer after the player's base is destroyed: shown on "OnOfferShow" for reviveOffer
// (which starts that offer's cooldown). Watching the "RV_Revive" video raises "OnRevive"; declining
// raises "OnGameFailed", once per showing. A failed video leaves the panel open.
#include "game/ads/RV.h"

class OfferSO;
namespace hf {
class Button;
}

class RV_RevivePanel : public RV {
public:
    OfferSO* reviveOffer = nullptr;
    hf::Ref<hf::GameObject> revivePanel;
    /// Optional: the watch button, interactable while the panel shows and a video is ready.
    hf::Ref<hf::Button> claimButton;

    /// The watch button.
    void OnRevive();
    /// The decline button.
    void OnClick() override;

    bool IsShown() const { return shown_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnOfferShow(OfferSO* offer);
    void Hide();

    bool shown_ = false;
    bool waiting_ = false;  // a video was asked for and has not answered
};
