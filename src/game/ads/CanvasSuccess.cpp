/*
 * Runs one showing of the level-success screen as a small state machine. Enabling picks the reward
 * and starts the arrow tween, whose updates map the arrow's x to an area and refresh the shown
 * amounts. Both buttons end in OnRewarded, the one place that writes the payout to the save.
 * phase_ decides whether a press still counts, while paid_ guards the payout itself, so a late or
 * repeated answer changes nothing.
 */
#include "game/ads/CanvasSuccess.h"

#include <string>

#include "game/ads/InterstitialPacing.h"
#include "game/ads/RewardedVideo.h"
#include "game/board/BoardSupport.h"
#include "game/economy/MoneyPopper.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Upper band ends are inclusive: level 5 with a boss gives 400 money and 50 resource, level 6
// without one gives 250 and 100. A boss raises only the money.
CanvasSuccess::Reward CanvasSuccess::RewardFor(int level, bool boss) {
    if (level <= 5) return {boss ? 400 : 200, 50};
    if (level <= 10) return {boss ? 500 : 250, 100};
    return {boss ? 600 : 300, 150};
}

// Amounts, phase_ and paid_ must be set before Init, because Init already shows the amounts and
// starts the sweep. Amounts configured on the component are overwritten here.
void CanvasSuccess::OnEnable() {
    Reward r = RewardFor(SaveData::CurrentLevel(), isBossLevel);
    rewardedMoneyAmount = r.money;
    rewardedResourcesAmount = r.resource;
    multiplierArrowLapTime = 0.75f;
    noThanksButtonDelay = 1;
    phase_ = Phase::Sweeping;
    paid_ = false;
    if (hf::GameObject* wheel = wheelOfFortunePanel.get()) wheel->SetActive(true);
    if (hf::GameObject* progress = progressPanel.get()) progress->SetActive(false);
    if (hf::Button* b = noThanksButton.get()) b->interactable = true;
    Init();
}

void CanvasSuccess::OnDisable() { StopTweens(); }

void CanvasSuccess::OnDestroy() {
    StopTweens();
    toProgress_.Kill();
}

// toProgress_ is left out: it is killed only on destruction and just before a new one is
// scheduled.
void CanvasSuccess::StopTweens() {
    multiplierArrowTween.Kill();
    noThanksButtonTween.Kill();
    reveal_.Kill();
}

void CanvasSuccess::Init() {
    StopTweens();
    // With -1 the first OnSweep sees a change whichever area the arrow is in, and has no earlier
    // area to dim.
    previousArea_ = -1;
    hf::RectTransform* arrow = multiplierArrow.get();
    if (arrow) {
        // Every showing sweeps from the configured start, wherever the last one stopped.
        if (!arrowStartX_) arrowStartX_ = arrow->anchoredPosition.x;
        arrow->anchoredPosition.x = *arrowStartX_;
        hf::Ref<hf::RectTransform> a(arrow);
        // One lap is one way, so at 0.75 s the arrow is back at its start after 1.5 s. The
        // accessors hold a Ref and test it, since the arrow may be destroyed while the tween
        // lives.
        multiplierArrowTween = engine()
                                   .tweens()
                                   .To([a] { return a ? a->anchoredPosition.x : 0.0f; },
                                       [a](float x) {
                                           if (a) a->anchoredPosition.x = x;
                                       },
                                       kSweepEndX, multiplierArrowLapTime)
                                   .SetEase(hf::Ease::Linear)
                                   .SetLoops(-1, hf::LoopType::Yoyo)
                                   .SetLink(gameObject().handle())
                                   .OnUpdate(hf::IfAlive(this, &CanvasSuccess::OnSweep));
    }
    // Called once directly so that texts and multiplier are right before the first tween update.
    OnSweep();
    if (hf::Button* b = claimButton.get()) b->interactable = RewardedVideo::IsReady(kPlacement);
    if (hf::Button* no = noThanksButton.get()) {
        hf::Ref<hf::Button> ref(no);
        // Killing this tween cancels only the wait; a scale animation that has already begun is a
        // separate tween and runs on.
        noThanksButtonTween = engine().tweens().DelayedCall(noThanksButtonDelay, [ref] {
            if (ref) hf::ScaleTo(ref->transform(), {1, 1, 1}, 0.3f).SetLink(ref->gameObject().handle());
        });
    }
}

// Where two ranges share an edge, say 0 to 100 and 100 to 200, x = 100 belongs to the one listed
// first. Without an arrow the first area stands in.
const CanvasSuccess::MultiplierArea* CanvasSuccess::GetCurrentArea() const {
    const hf::RectTransform* arrow = multiplierArrow.get();
    if (!arrow) return multiplierAreas.empty() ? nullptr : &multiplierAreas.front();
    const float x = arrow->anchoredPosition.x;
    for (const MultiplierArea& area : multiplierAreas)
        if (area.minX <= x && x <= area.maxX) return &area;
    return nullptr;
}

void CanvasSuccess::OnSweep() {
    const MultiplierArea* area = GetCurrentArea();
    if (!area) return;
    // The subtraction is valid because GetCurrentArea returns a pointer into multiplierAreas
    // itself. In a gap between areas the method has already returned, so the last area stays lit
    // and its multiplier stays in force.
    int index = int(area - multiplierAreas.data());
    if (index == previousArea_) return;
    multiplier = area->multiplier;
    ShowAmounts(multiplier);
    if (hf::Image* image = area->image.get()) image->color = area->activeColor;
    if (previousArea_ >= 0)
        if (hf::Image* image = multiplierAreas[size_t(previousArea_)].image.get())
            image->color = multiplierAreas[size_t(previousArea_)].disabledColor;
    previousArea_ = index;
}

void CanvasSuccess::ShowAmounts(int factor) {
    if (hf::Text* t = moneyText.get()) t->text = std::to_string(factor * rewardedMoneyAmount);
    if (hf::Text* t = resourcesText.get()) t->text = std::to_string(rewardedResourcesAmount * factor);
}

void CanvasSuccess::ClaimButtonClicked() {
    if (phase_ != Phase::Sweeping) return;
    // Leaving Sweeping first makes any further press of either button return at once. The arrow is
    // then stopped before its area is read, so the multiplier matches where it rests.
    phase_ = Phase::WaitingForVideo;
    StopTweens();
    if (const MultiplierArea* area = GetCurrentArea()) multiplier = area->multiplier;
    if (hf::Button* no = noThanksButton.get()) no->interactable = false;
    if (hf::Button* b = claimButton.get()) b->interactable = false;
    Platform::Haptic(hf::HapticKind::SoftImpact);
    RewardedVideo::Request(*this, kPlacement, hf::IfAlive(this, &CanvasSuccess::OnRewarded));
}

void CanvasSuccess::NoThanksButtonClicked() {
    if (phase_ != Phase::Sweeping) return;
    StopTweens();
    OnRewarded(false);
    ShowAmounts(1);
    if (hf::Button* no = noThanksButton.get()) no->interactable = false;
    Platform::Haptic(hf::HapticKind::SoftImpact);
}

// Level 7 with a boss on a times 3 area pays 1500 money and 300 resource after a watched video,
// and 500 and 100 otherwise.
void CanvasSuccess::OnRewarded(bool success) {
    if (paid_) return;
    paid_ = true;
    phase_ = Phase::Paid;
    if (hf::Button* b = claimButton.get()) b->interactable = false;
    const int factor = success ? multiplier : 1;
    const int money = rewardedMoneyAmount * factor;
    const int resource = rewardedResourcesAmount * factor;
    {
        // The block closes the transaction before the animation below starts.
        hf::StorageTransaction tx;
        if (success) InterstitialPacing::ResetOnRewarded();
        SaveData::SetMoney(SaveData::Money() + float(money));
        SaveData::SetResource(SaveData::Resource() + resource);
    }
    ShowAmounts(factor);

    auto sourceOf = [](hf::Ref<hf::GameObject>& parent) {
        // A missing parent leaves the origin as the pieces' starting point.
        hf::Vec3 at{};
        if (hf::GameObject* go = parent.get()) {
            hf::Vec2 c = hf::RectTransform::ScreenRectOf(*go).center();
            at = {c.x, c.y, 0};
        }
        return at;
    };
    auto& popper = MoneyPopper::Instance();
    popper.ShowCredited(kPieces, float(money), sourceOf(moneyParent), kScatter, true);
    popper.ShowCreditedResources(kPieces, resource, sourceOf(resourcesParent), kScatter, true);

    hf::Ref<CanvasSuccess> self(this);
    // Killing the earlier call keeps at most one panel change pending.
    toProgress_.Kill();
    toProgress_ = engine().tweens().DelayedCall(kProgressDelay, [self] {
        CanvasSuccess* screen = self.get();
        if (!screen) return;
        if (hf::GameObject* wheel = screen->wheelOfFortunePanel.get()) wheel->SetActive(false);
        if (hf::GameObject* progress = screen->progressPanel.get()) progress->SetActive(true);
    });
}
