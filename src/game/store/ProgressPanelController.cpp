/*
 * Runs the panel that fills up the next locked skin before the game continues. OnEnable adds a
 * step to the stored percentage, then shows the bar with either the claim button, at 100 or more,
 * or the button for extra percent. The three click handlers share busy_, so one choice is acted on
 * at a time; whatever they store is written before they leave through Continue, which runs
 * directly, after a delay, or at the end of the GetStoreButton animation.
 */
#include "game/store/ProgressPanelController.h"
#include "game/framework/Platform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/ads/InterstitialPacing.h"
#include "game/ads/RewardedVideo.h"
#include "game/board/BoardSupport.h"
#include "game/framework/SaveData.h"
#include "game/store/ButtonSuccess.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using ZarnokGame::StoreSystem::StoreItemState;
using ZarnokGame::StoreSystem::StoreItemType;

namespace {
// Anchored x the store button slides to before the picture's jump, and below it the one it slides
// to afterwards.
constexpr float kStoreButtonIn = 250;
constexpr float kStoreButtonOut = 650;
constexpr float kJumpHeight = 400;
}  // namespace

// Below 80 the step is kFirstStep; from there on it is what is missing, so 85 gives 15 and lands
// on exactly 100.
int ProgressPanelController::GetRandomPercentage(int p) { return p < 80 ? kFirstStep : 100 - p; }

void ProgressPanelController::OnEnable() {
    busy_ = false;
    item_ = lockedItem ? lockedItem->CurrentLockedItem(StoreItemType::Skin) : nullptr;
    // With no skin left to fill, the panel hands straight on and hides itself.
    if (!item_) {
        Continue();
        gameObject().SetActive(false);
        return;
    }
    if (hf::Image* image = progressImage.get()) {
        if (hf::Image* icon = itemIcon.get()) {
            icon->sprite = item_->itemSprite;
        } else {
            image->sprite = item_->itemSprite;
        }
        image->color = item_->color;
        // SetProgress animates from the present fill and the jump in GetStoreButton ends at scale
        // 0, so both are reset for a panel shown again.
        image->SetFillAmount(0);
        image->transform().SetLocalScale({1, 1, 1});
    }
    hf::Log::Info("Enabled progress panel");

    const bool stored = SaveData::HasKey(kProgressKey);
    const int p = stored ? SaveData::ProgressPercentage() : 0;
    const int step = stored ? GetRandomPercentage(p) : kFirstStep;
    percentage = p + step;
    // Stored on opening, before a choice is made: the step counts even if the player quits here.
    SaveData::SetProgressPercentage(percentage);

    ShowButtons();
    noThanksButtonDelay = kNoThanksDelay;
    if (hf::Button* no = noThanksButton.get()) {
        no->interactable = true;
        hf::Ref<hf::Button> ref(no);
        reveal_.Kill();
        reveal_ = engine().tweens().DelayedCall(noThanksButtonDelay, [ref] {
            if (ref) hf::ScaleTo(ref->transform(), {1, 1, 1}, 0.3f).SetLink(ref->gameObject().handle());
        });
    }
    const bool ready = RewardedVideo::IsReady(kClaimPlacement);
    if (hf::Button* b = claimButton.get()) b->interactable = ready;
    if (hf::Button* b = rewardedButton.get()) b->interactable = ready;
}

void ProgressPanelController::OnDisable() {
    hf::Log::Info("Disabled progress panel");
    // A full bar starts over next time; a lower percentage stays stored and is built on.
    if (percentage >= 100) SaveData::SetProgressPercentage(0);
}

void ProgressPanelController::OnDestroy() {
    KillTweens();
    fill_.Kill();
    continue_.Kill();
    storeSequence_.Kill();
}

// Leaves the fill, the delayed Continue and the store sequence running, so a click does not stop
// the bar midway; OnDestroy ends those itself.
void ProgressPanelController::KillTweens() {
    multiplierArrowTween.Kill();
    reveal_.Kill();
}

// The result tells at once whether the target is full, not whether the animation has ended.
bool ProgressPanelController::SetProgress(float p) {
    hf::Image* image = progressImage.get();
    const float from = image ? image->fillAmount() : 0;
    hf::Ref<hf::Image> img(image);
    hf::Ref<hf::Text> text(percentageText.get());
    // Two fills at once would both write the bar. A later call goes on from the fill reached so
    // far.
    fill_.Kill();
    fill_ = engine()
                .tweens()
                .Virtual(from, p / 100.0f, fillTime,
                         [img, text](float v) {
                             if (img) img->SetFillAmount(v);
                             if (text) {
                                 int shown = int(std::nearbyint(v * 100.0f));  // halves to even
                                 // A target of 110 runs v up to 1.1, and the text stops at 100%.
                                 text->text = std::to_string(std::min(shown, 100)) + "%";
                             }
                         })
                .SetEase(hf::Ease::Linear)
                .SetLink(gameObject().handle());
    return p >= 100;
}

void ProgressPanelController::ShowButtons() {
    const bool complete = SetProgress(float(percentage));
    if (!complete) {
        percentageOffer = 50;
        if (hf::Text* t = offerPercentageText.get()) t->text = offerPercentagePrefix + std::to_string(percentageOffer);
    }
    if (hf::Button* b = rewardedButton.get()) b->gameObject().SetActive(!complete);
    if (hf::Button* b = claimButton.get()) b->gameObject().SetActive(complete);
}

void ProgressPanelController::Continue() {
    if (ButtonSuccess* button = buttonSuccess.get()) button->OnClick();
}

void ProgressPanelController::Unlock(StoreItemState state) {
    // Joins the state change and the reset of the percentage; the ad handlers wrap it in a
    // transaction of their own.
    hf::StorageTransaction tx;
    if (lockedItem) lockedItem->UnlockItem(StoreItemType::Skin, state);
    // The progress is spent with the unlock: a kill before the panel closes must not fill the next
    // skin for free.
    SaveData::SetProgressPercentage(0);
}

void ProgressPanelController::NoThanksButtonClicked() {
    if (busy_) return;
    // Stays set on this path until the next OnEnable, so a later tap cannot continue twice.
    busy_ = true;
    const bool complete = isCompleted || percentage >= 100;
    const char* placement = complete ? kClaimDeclinePlacement : kExtraDeclinePlacement;
    if (!complete) KillTweens();
    InterstitialPacing::CountDecline(placement);
    // Declining a full bar still unlocks the skin, as Unlocked; the ad handlers give Bought.
    if (percentage >= 100) {
        Unlock(StoreItemState::Unlocked);
        GetStoreButton();
        return;
    }
    Continue();
    if (hf::Button* no = noThanksButton.get()) no->interactable = false;
    Platform::Haptic(hf::HapticKind::SoftImpact);
}

void ProgressPanelController::ClaimButtonClicked() {
    // Readiness is asked again because the button's interactable flag dates from OnEnable.
    if (busy_ || !RewardedVideo::IsReady(kClaimPlacement)) return;
    busy_ = true;
    KillTweens();
    Platform::Haptic(hf::HapticKind::SoftImpact);
    hf::Ref<ProgressPanelController> self(this);
    RewardedVideo::Request(*this, kClaimPlacement, [self](bool success) {
        ProgressPanelController* panel = self.get();
        if (!panel) return;
        if (!success) {
            panel->busy_ = false;  // the panel stays: the player may try again or decline
            return;
        }
        {
            // Groups the pacing reset with the unlock; the block ends it before the animation
            // starts.
            hf::StorageTransaction tx;
            InterstitialPacing::ResetOnRewarded();
            panel->Unlock(StoreItemState::Bought);
        }
        panel->GetStoreButton();
    });
}

void ProgressPanelController::RewardedButtonClicked() {
    if (busy_ || !RewardedVideo::IsReady(kExtraPlacement)) return;
    busy_ = true;
    KillTweens();
    if (hf::Button* b = rewardedButton.get()) b->interactable = false;
    Platform::Haptic(hf::HapticKind::SoftImpact);
    hf::Ref<ProgressPanelController> self(this);
    RewardedVideo::Request(*this, kExtraPlacement, [self](bool success) {
        ProgressPanelController* panel = self.get();
        if (!panel) return;
        if (!success) {
            panel->busy_ = false;
            return;
        }
        panel->percentage += panel->percentageOffer;
        const bool complete = panel->percentage >= 100;
        {
            hf::StorageTransaction tx;
            InterstitialPacing::ResetOnRewarded();
            // Must come before Unlock, which writes 0: with 60 + 50 the stored value goes 110,
            // then 0. The other order would leave 110 for the next skin.
            SaveData::SetProgressPercentage(panel->percentage);
            if (complete) panel->Unlock(StoreItemState::Bought);
        }
        panel->SetProgress(float(panel->percentage));
        if (complete) {
            panel->GetStoreButton();
            return;
        }
        panel->continue_ = panel->engine().tweens().DelayedCall(
            kContinueDelay, hf::IfAlive(panel, &ProgressPanelController::Continue));
    });
}

void ProgressPanelController::GetStoreButton() {
    hf::Ref<hf::RectTransform> button(storeButton.get());
    hf::Image* image = progressImage.get();
    hf::Ref<hf::RectTransform> picture(image ? image->GetComponent<hf::RectTransform>() : nullptr);
    hf::Ref<hf::RectTransform> jumpTo(itemJumpPos.get());
    auto& tw = engine().tweens();

    auto slide = [&tw, button](float x) {
        return tw.To([button] { return button ? button->anchoredPosition.x : 0.0f; },
                     [button](float v) {
                         if (button) button->anchoredPosition.x = v;
                     },
                     x, 0.5f);
    };
    // The jump runs in the picture's layout space: the target's screen offset over the canvas scale.
    auto start = std::make_shared<hf::Vec2>();
    // Shared, because OnStart measures these and the update callback, a separate lambda, reads
    // them.
    auto delta = std::make_shared<hf::Vec2>();
    auto jump = tw.Virtual(0, 1, 1.0f, [picture, start, delta](float t) {
                      if (!picture) return;
                      // Parabola over t: 0 at both ends, 0.75 at t = 0.25 and 1 halfway, so the
                      // picture rises 300 and then 400 units above the straight path.
                      float arc = 1 - std::pow(2 * std::abs(0.5f - t), 2.0f);
                      picture->anchoredPosition = *start + *delta * t + hf::Vec2{0, kJumpHeight * arc};
                      float s = 1 - t;
                      picture->transform().SetLocalScale({s, s, 1});
                  })
                    .SetEase(hf::Ease::Linear)
                    .OnStart([picture, jumpTo, start, delta] {
                        // Measured when the jump begins, after the button has slid in, so the
                        // target's position is the one on screen then.
                        if (!picture) return;
                        *start = picture->anchoredPosition;
                        if (!jumpTo) return;
                        hf::Vec2 from = picture->screenRect().center();
                        hf::Vec2 to = jumpTo->screenRect().center();
                        hf::Transform* parent = picture->transform().parent();
                        hf::Vec2 scale = parent ? hf::RectTransform::FrameOf(parent->gameObject()).scale : hf::Vec2{1, 1};
                        // 300 pixels at scale 1.5 make 200 layout units; a zero scale is not
                        // divided by.
                        if (scale.x != 0 && scale.y != 0) *delta = {(to.x - from.x) / scale.x, (to.y - from.y) / scale.y};
                    });
    storeSequence_.Kill();
    // Runs 0.5 + 1 + 0.5 + 0.5 = 2.5 seconds before Continue.
    storeSequence_ = tw.NewSequence()
                         .Append(slide(kStoreButtonIn))
                         .Append(jump)
                         .Append(slide(kStoreButtonOut))
                         .AppendInterval(0.5f)
                         .AppendCallback(hf::IfAlive(this, &ProgressPanelController::Continue))
                         .SetLink(gameObject().handle());
}
