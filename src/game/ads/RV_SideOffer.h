#pragma once
// The shared behaviour of the side-offer buttons (RV_Coin, RV_Speed, RV_RandomEgg): popped in by
// the side-offer renderer, each counts its offer down over the offer's offerTime and hides at the
// end; the coin and speed buttons then count their bought effect down over useTime (the button
// disabled, the video icon hidden) and hide when it ends. A countdown that ends hides the button
// even while the player decides. A video's answer is taken once, whatever the service does.
#include <functional>
#include <string_view>

#include "game/ads/RV.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class OfferSO;
namespace hf {
class Button;
class Image;
}  // namespace hf

class RV_SideOffer : public RV {
public:
    hf::Ref<hf::GameObject> counter;
    /// Its fill amount shows the countdown.
    hf::Ref<hf::Image> counterFill;
    hf::Ref<hf::Button> button;
    hf::Color waitColor = hf::Color::Rgb(0xF28A2E);
    hf::Color claimColor = hf::Color::Rgb(0x5BC236);
    hf::Tween tween;

    /// The offer phase: fill from 1 to 0 over the offer's offerTime, button enabled; restarts
    /// from full when called during a countdown; ignored during the use phase.
    void StartOfferCounter() override;
    /// The use phase: fill from 1 to 0 over the offer's useTime, button disabled.
    void StartUsageCounter() override;

    bool InUse() const { return inUse_; }
    bool WaitingForVideo() const { return waiting_; }

    void OnDestroy() override;

protected:
    virtual OfferSO* Offer() const = 0;
    /// The use phase ended (before the button hides).
    virtual void OnUsageEnded() {}
    /// Requests the video unless one is pending; `onResult` runs once, with the outcome.
    void Watch(std::string_view placement, std::function<void(bool success)> onResult);
    void Hide();

private:
    /// Empties the counter ring over `seconds`, then calls `done`.
    void RunCounter(float seconds, std::function<void()> done);
    bool inUse_ = false;
    bool waiting_ = false;
    hf::Tween iconTween_, counterTween_;
};
