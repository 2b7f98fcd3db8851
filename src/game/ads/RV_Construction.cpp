/*
 * Opens a resource offer when its event arrives and pays for a watched video. The event handler
 * shows the panel and starts the cooldown, the watch button requests the video, and the answer
 * credits the save before hiding the panel. waiting_ spans the time from request to answer.
 */
#include "game/ads/RV_Construction.h"

#include "game/economy/MoneyPopper.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/OfferManager.h"
#include "game/meta/OfferSO.h"
#include "platform/core/GameObject.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/ui/Button.h"

using ZarnokGame::EventSystem::EventManager;

void RV_Construction::OnEnable() {
    EventManager::StartListening(Events::OnOfferShow, this, &RV_Construction::OnOfferShow);
}

void RV_Construction::OnDisable() {
    EventManager::StopListening(Events::OnOfferShow, this, &RV_Construction::OnOfferShow);
}

void RV_Construction::OnOfferShow(OfferSO* offer) {
    // Offers are matched by key, so a different object with the same key also opens the panel.
    if (!offer || !constructionOffer || offer->key != constructionOffer->key) return;
    if (hf::GameObject* p = constructionPanel.get()) p->SetActive(true);
    if (hf::Button* b = claimButton.get()) b->interactable = IsVideoReady(kPlacement);
    OfferManager::Instance().SetCooldown(constructionOffer);
}

void RV_Construction::Hide() {
    if (hf::GameObject* p = constructionPanel.get()) p->SetActive(false);
}

void RV_Construction::OnRewardedClick() {
    if (waiting_ || !IsVideoReady(kPlacement)) return;
    // Set before the request, so an answer given inside the call still clears it.
    waiting_ = true;
    hf::Ref<RV_Construction> self(this);
    RequestVideo(kPlacement, [self](bool success) {
        RV_Construction* panel = self.get();
        if (!panel) return;
        panel->waiting_ = false;
        // A failed video leaves the panel open with waiting_ cleared, so the player can press
        // again.
        if (!success) return;
        // Committed at once; the pieces only show it, so a kill while they fly loses nothing.
        {
            // A balance of 40 becomes 190 here, before any piece flies.
            hf::StorageTransaction tx;
            SaveData::SetResource(SaveData::Resource() + kReward);
        }
        panel->Hide();
        MoneyPopper::Instance().ShowCreditedResources(kPieces, kReward, {}, kScatter, false);
    });
}

void RV_Construction::OnClick() { Hide(); }
