/*
 * Runs a side button's two countdowns, the offer and then the bought effect, on one tween and one
 * fill image. StartOfferCounter ends in Hide; StartUsageCounter sets inUse_, which blocks a new
 * offer until the effect has ended and OnUsageEnded has run. Watch gives derived buttons a video
 * request with a pending flag.
 */
#include "game/ads/RV_SideOffer.h"

#include <memory>

#include "game/meta/OfferSO.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kPopTime = 0.2f;

// A missing object gives an empty tween, so callers can store and later kill the result without
// checking whether the part exists.
hf::Tween ScaleObject(hf::Ref<hf::GameObject>& object, float to, hf::Ease ease) {
    hf::GameObject* go = object.get();
    if (!go) return {};
    return hf::ScaleTo(go->transform(), {to, to, to}, kPopTime).SetEase(ease);
}
}  // namespace

void RV_SideOffer::StartOfferCounter() {
    // A bought effect runs its course: offering it again meanwhile would strand its end.
    if (inUse_) return;
    if (!button) button = GetComponent<hf::Button>();
    if (hf::Image* fill = counterFill.get()) fill->color = waitColor;
    if (hf::Button* b = button.get()) b->interactable = true;
    // Both scale tweens are stopped first, or an older one would go on writing the same scale as
    // the new one.
    iconTween_.Kill();
    counterTween_.Kill();
    iconTween_ = ScaleObject(watchAdIcon, 1, hf::Ease::InBack);
    counterTween_ = ScaleObject(counter, 1, hf::Ease::OutBack);
    tween.Kill();
    OfferSO* offer = Offer();
    const float seconds = offer ? offer->offerTime : 0;
    RunCounter(seconds, hf::IfAlive(this, &RV_SideOffer::Hide));
}

void RV_SideOffer::RunCounter(float seconds, std::function<void()> done) {
    hf::Ref<RV_SideOffer> self(this);
    tween = engine()
                .tweens()
                .Virtual(1, 0, seconds,
                         [self](float v) {
                             if (self && self->counterFill) self->counterFill->SetFillAmount(v);
                         })
                .SetEase(hf::Ease::Linear)
                .SetLink(gameObject().handle())
                .OnComplete(std::move(done));
}

void RV_SideOffer::StartUsageCounter() {
    if (hf::Image* fill = counterFill.get()) fill->color = claimColor;
    if (hf::Button* b = button.get()) b->interactable = false;
    iconTween_.Kill();
    counterTween_.Kill();
    iconTween_ = ScaleObject(watchAdIcon, 0, hf::Ease::InBack);
    counterTween_ = ScaleObject(counter, 1, hf::Ease::OutBack);
    tween.Kill();
    // The offer countdown may have hidden the button while the video played, so it is shown again
    // for the use phase.
    gameObject().SetActive(true);
    inUse_ = true;
    OfferSO* offer = Offer();
    const float seconds = offer ? offer->useTime : 0;
    hf::Ref<RV_SideOffer> self(this);
    RunCounter(seconds, [self] {
        RV_SideOffer* rv = self.get();
        if (!rv) return;
        // Cleared before the hook runs, so an OnDestroy that follows does not report the same end
        // twice.
        rv->inUse_ = false;
        rv->OnUsageEnded();
        // The offer look is restored by plain assignment, since the button hides right after. The
        // counter at 0 lets the next StartOfferCounter scale it up again.
        if (hf::GameObject* icon = rv->watchAdIcon.get()) icon->transform().SetLocalScale({1, 1, 1});
        if (hf::GameObject* c = rv->counter.get()) c->transform().SetLocalScale(hf::Vec3::Zero());
        if (hf::Button* b = rv->button.get()) b->interactable = true;
        rv->Hide();
    });
}

void RV_SideOffer::Watch(std::string_view placement, std::function<void(bool)> onResult) {
    if (waiting_) return;
    waiting_ = true;
    auto answered = std::make_shared<bool>(false);
    hf::Ref<RV_SideOffer> self(this);
    RequestVideo(placement, [self, answered, onResult = std::move(onResult)](bool success) {
        if (*answered) return;
        *answered = true;
        if (RV_SideOffer* rv = self.get()) rv->waiting_ = false;
        // Runs even when the button is gone, so a callback passed to Watch must check its own
        // handle before touching the button.
        onResult(success);
    });
}

void RV_SideOffer::Hide() {
    tween.Kill();
    gameObject().SetActive(false);
}

void RV_SideOffer::OnDestroy() {
    // An effect cut short by destruction still gets its end reported, so whatever OnUsageEnded
    // undoes is not left in place.
    if (inUse_) {
        inUse_ = false;
        OnUsageEnded();
    }
}
