/*
 * Shows the egg on offer and places it on the board once its video succeeds. Enabling chooses the
 * picture, a press starts the cooldown and the request, and both the answer and a decline end in
 * OnResult, which hides the panel before deciding on a reward.
 */
#include "game/ads/RV_EggPanel.h"

#include <algorithm>
#include <memory>

#include "game/board/BoardSupport.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/SlotSpawner.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/meta/OfferManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void RV_EggPanel::OnEnable() {
    const int level = SaveData::MaxEggLevel();
    if (hf::Image* image = eggSprite.get(); image && !eggSprites.empty()) {
        // With four sprites, level 7 shows index 3 and a negative level index 0. A shorter colour
        // list leaves the tint unchanged.
        size_t i = size_t(std::clamp(level, 0, int(eggSprites.size()) - 1));
        image->sprite = eggSprites[i];
        if (i < eggColors.size()) image->color = eggColors[i];
    }
    if (hf::Button* b = claimButton.get()) b->interactable = IsVideoReady(kOffer);
}

void RV_EggPanel::OnClick() {
    auto& offers = OfferManager::Instance();
    if (waiting_ || offers.HasCooldown(kOffer)) return;
    // Started before the answer is known, so a failed video uses up the cooldown too.
    offers.SetCooldown(kOffer);
    waiting_ = true;
    // Shared by every copy of the callback, so only the first answer counts.
    auto answered = std::make_shared<bool>(false);
    hf::Ref<RV_EggPanel> self(this);
    RequestVideo(kOffer, [self, answered](bool success) {
        if (*answered) return;
        *answered = true;
        if (RV_EggPanel* panel = self.get()) panel->OnResult(success);
    });
}

void RV_EggPanel::Decline() {
    // While a video is pending its own answer closes the panel.
    if (!waiting_) OnResult(false);
}

void RV_EggPanel::OnResult(bool success) {
    waiting_ = false;
    gameObject().SetActive(false);
    if (!success) return;
    // Without a free slot the egg has nowhere to go; the video was watched for nothing.
    SlotManager* manager = SlotManager::Existing();
    Slot* slot = manager ? manager->GetAvailableSlot() : nullptr;
    if (!slot) return;
    auto* spawner = slot->GetComponent<SlotSpawner>();
    if (!spawner) return;
    hf::StorageTransaction reward;
    // The level is read again at payout, so it may exceed the one pictured.
    spawner->SpawnFree(SaveData::MaxEggLevel());
    Platform::SaveAllNow();
}
