/*
 * Shows an owed amount and settles it through one of two buttons. OnShow stores the amount and
 * sets shown_, and each button clears shown_ before it acts, so a second press does nothing until
 * the next showing. A showing starts from the event or, in Start, from a debt that is still
 * recorded.
 */
#include "game/ads/RV_OfflineEarnings.h"

#include <string>

#include "game/economy/MoneyPopper.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/village/OfflineEarning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
// The whole amount is credited and committed at once; the pieces only show it, so a kill while
// they fly loses nothing.
void Pay(int pieces, int amount) {
    {
        // Adding the money and clearing the debt share one transaction, so a stop between the two
        // cannot leave the amount both paid and owed.
        hf::StorageTransaction tx;
        SaveData::SetMoney(SaveData::Money() + float(amount));
        SaveData::SetInt(OfflineEarning::kOwedKey, 0);
    }
    MoneyPopper::Instance().ShowCredited(pieces, float(amount), {}, RV_OfflineEarnings::kScatter, false);
}
}  // namespace

void RV_OfflineEarnings::Start() {
    // The event may have opened the panel before Start runs; shown_ keeps it from being opened
    // twice.
    if (const int owed = OfflineEarning::Owed(); owed > 0 && !shown_) OnShow(owed);
}

void RV_OfflineEarnings::OnEnable() {
    EventManager::StartListening(Events::ShowOfflineEarnings, this, &RV_OfflineEarnings::OnShow);
}

void RV_OfflineEarnings::OnDisable() {
    EventManager::StopListening(Events::ShowOfflineEarnings, this, &RV_OfflineEarnings::OnShow);
}

void RV_OfflineEarnings::OnShow(int amount) {
    hf::Log::Info("Offline earnings: " + std::to_string(amount));
    if (hf::GameObject* p = panel.get()) p->SetActive(true);
    shown_ = true;
    if (hf::Text* t = rewardText.get())
        t->text = "<size=100><color=#FF6900>" + std::to_string(amount) + "$</color></size>";
    offlineEarnings_ = amount;
    if (hf::Button* b = claimButton.get()) b->interactable = IsVideoReady(kPlacement);
}

void RV_OfflineEarnings::ClaimOfflineEarnings() {
    // Once per showing: the panel is gone while the video plays.
    if (!shown_) return;
    shown_ = false;
    if (hf::GameObject* p = panel.get()) p->SetActive(false);
    // Worked out before the request and captured by value, so the answer needs nothing from this
    // panel. With a multiplier of 3, earnings of 200 give 600.
    const int reward = multiplier * offlineEarnings_;
    RequestVideo(kPlacement, [reward](bool success) {
        if (success) {
            Pay(kClaimPieces, reward);
        } else {
            // Clearing the debt keeps the next start from showing the same amount again.
            SaveData::SetInt(OfflineEarning::kOwedKey, 0);  // the video was the player's answer
        }
    });
}

void RV_OfflineEarnings::RefuseOfflineEarnings() {
    if (!shown_) return;
    shown_ = false;
    Pay(kDeclinePieces, offlineEarnings_);
    if (hf::GameObject* p = panel.get()) p->SetActive(false);
}
