#pragma once
// The health-refill offer while the player's base is at half health or less: shown on "OnOfferShow"
// for refillOffer (starting its cooldown) for offerTime seconds, the remaining time shown on
// offerBar. A successful "RV_RefillHealth" video fills the base's health bar to its maximum. The
// panel goes as soon as the base falls: from then on only the revive offer can bring it back.
#include "game/ads/RV.h"
#include "platform/tween/Tween.h"

class HealthBar;
class OfferSO;
namespace hf {
class Button;
class Slider;
}  // namespace hf

class RV_RefillHealth : public RV {
public:
    OfferSO* refillOffer = nullptr;
    hf::Ref<hf::GameObject> panel;
    hf::Ref<HealthBar> healthBar;  ///< the player's base's bar
    float offerTime = 5;           ///< seconds (unscaled) the panel stays up
    hf::Ref<hf::Slider> offerBar;
    /// Optional: the watch button, made non-interactable when the panel shows with no video ready.
    hf::Ref<hf::Button> claimButton;

    /// The watch button.
    void OnClick() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Takes the panel down once the base has fallen.
    void Update() override;

private:
    void OnOfferShow(OfferSO* offer);
    void Hide();
    bool BaseFallen() const;

    hf::Tween tween;
};
