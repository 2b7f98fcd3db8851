#pragma once
// The item unlock progress panel after a won level: the picture of the next locked skin fills by a
// fixed step per win (34, 68, then full: the step is 100 - p from 80 on), stored in
// "ProgressPercentage". While incomplete a video adds 50; once complete a video makes the skin
// owned, while declining only unlocks it for the store. Declines count towards the counted
// interstitial. Every path ends through the success button, which continues to the village.
//
// One action per showing: a second press, or a second answer of the video, changes nothing. An
// unlock, the progress it used up and the frequency reset of an earned video land in one storage
// transaction.
#include <string>

#include "game/store/LockedItemData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace hf {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace hf
class ButtonSuccess;

class ProgressPanelController : public hf::Component {
public:
    static constexpr const char* kClaimPlacement = "RV_ClaimProgressedItem";
    static constexpr const char* kExtraPlacement = "RV_ItemExtraPercentage";
    static constexpr const char* kClaimDeclinePlacement = "IS_ClaimProgressedItem_NoThanks";
    static constexpr const char* kExtraDeclinePlacement = "IS_ItemExtraPercentage_NoThanks";
    static constexpr const char* kProgressKey = "ProgressPercentage";
    static constexpr int kFirstStep = 34;
    /// Unscaled seconds before the decline button grows in.
    static constexpr float kNoThanksDelay = 2;
    /// Seconds from an extra-progress video that did not complete the item to continuing.
    static constexpr float kContinueDelay = 1.5f;

    ZarnokGame::StoreSystem::LockedItemData* lockedItem = nullptr;
    hf::Ref<hf::Image> progressImage;
    /// Optional: a picture inside progressImage that shows the skin's sprite whole, for sprites
    /// that cannot be filled (icons); progressImage then fills with the skin's colour.
    hf::Ref<hf::Image> itemIcon;
    hf::Ref<hf::Image> backgroundImage;
    hf::Ref<hf::Text> percentageText;
    hf::Ref<hf::Text> offerPercentageText;
    /// Progress in percent; may exceed 100.
    int percentage = 0;
    /// Killed on button presses; nothing here starts it.
    hf::Tween multiplierArrowTween;
    hf::Ref<hf::Button> rewardedButton;
    hf::Ref<hf::Button> noThanksButton;
    hf::Ref<hf::Button> claimButton;
    hf::Ref<ButtonSuccess> buttonSuccess;
    /// Seconds the fill takes.
    float fillTime = 0.6f;
    /// Chooses the decline's interstitial placement (a complete item always counts as completed).
    bool isCompleted = false;
    float noThanksButtonDelay = kNoThanksDelay;
    int percentageOffer = 50;
    /// Written before percentageOffer on the extra-progress button ("GET + %" gives GET + %50).
    std::string offerPercentagePrefix = "GET + %";
    hf::Ref<hf::RectTransform> storeButton;
    hf::Ref<hf::RectTransform> itemJumpPos;

    void NoThanksButtonClicked();
    void ClaimButtonClicked();
    void RewardedButtonClicked();
    /// 34 below 80, else 100 - percentage.
    static int GetRandomPercentage(int percentage);
    /// Animates the fill to `percentage` / 100; returns whether it is complete (>= 100).
    bool SetProgress(float percentage);
    void ShowButtons();
    /// The won item's picture flies to the store button, then the game continues.
    void GetStoreButton();

    /// The skin the panel fills (the next locked one when it showed); nullptr when none.
    ZarnokGame::StoreSystem::StoreItemData* Item() const { return item_; }
    bool Busy() const { return busy_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Continue();
    void KillTweens();
    /// Unlocks the filled skin into `state` and uses up the progress, in one transaction.
    void Unlock(ZarnokGame::StoreSystem::StoreItemState state);

    ZarnokGame::StoreSystem::StoreItemData* item_ = nullptr;
    bool busy_ = false;
    hf::Tween fill_, reveal_, continue_, storeSequence_;
};
