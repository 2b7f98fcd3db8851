/*
 * Settles the claim of a completed quest. OnQuestCompleted remembers the quest, OnQuestMultiplier
 * opens the panel for it, and both buttons lead to Result, which pays and advances the chain.
 * Opening, asking for the video and paying each go through Claimable again, because the active
 * quest may change between them.
 */
#include "game/ads/RV_MoneyPanel.h"

#include "game/meta/ClaimPayout.h"
#include "game/framework/EventManager.h"
#include "game/meta/Quest.h"
#include "game/meta/QuestManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/ui/Button.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
constexpr const char* kPlacement = "RV_ProgressionStepMultiplier";
}

// Listening lasts from Start to OnDestroy: the panel deactivates itself right here and must still
// hear the event that shows it.
void RV_MoneyPanel::Start() {
    EventManager::StartListening(Events::QuestCompleted, this, &RV_MoneyPanel::OnQuestCompleted);
    EventManager::StartListening(Events::QuestMultiplier, this, &RV_MoneyPanel::OnQuestMultiplier);
    gameObject().SetActive(false);
}

void RV_MoneyPanel::OnDestroy() {
    EventManager::StopListening(Events::QuestCompleted, this, &RV_MoneyPanel::OnQuestCompleted);
    EventManager::StopListening(Events::QuestMultiplier, this, &RV_MoneyPanel::OnQuestMultiplier);
}

void RV_MoneyPanel::OnQuestCompleted(Quest* completed) { quest = completed; }

// The remembered pointer is compared but not dereferenced; IsComplete is called on the manager's
// own quest, so an outdated `quest` just gives nullptr.
Quest* RV_MoneyPanel::Claimable() const {
    QuestManager* manager = QuestManager::Existing();
    Quest* active = manager ? manager->ActiveQuest() : nullptr;
    return active && active == quest && active->IsComplete() ? active : nullptr;
}

void RV_MoneyPanel::OnQuestMultiplier() {
    // A claim left from an earlier run has no "QuestCompleted" this run: take the pending quest.
    if (!Claimable())
        if (QuestManager* manager = QuestManager::Existing(); manager && manager->HasClaimableQuest())
            quest = manager->ActiveQuest();
    if (!Claimable()) return;
    gameObject().SetActive(true);
    if (hf::Button* b = claimButton.get()) b->interactable = IsVideoReady(kPlacement);
}

void RV_MoneyPanel::OnClick() {
    if (waiting_ || !Claimable()) return;
    waiting_ = true;
    RequestVideo(kPlacement, hf::IfAlive(this, &RV_MoneyPanel::Result));
}

void RV_MoneyPanel::OnRejectReward() {
    if (!waiting_) Result(false);
}

void RV_MoneyPanel::Result(bool success) {
    // Reset before the claim is checked, so the panel closes even when there is nothing left to
    // pay.
    waiting_ = false;
    gameObject().SetActive(false);
    Quest* claimed = Claimable();
    if (!claimed) return;
    // The reward and the move to the next quest commit together: a kill keeps both or neither.
    hf::StorageTransaction transaction;
    if (success) {
        // A quest with a reward of 50 pays 100 here.
        PayClaim(ClaimCurrency::Money, kRewardPieces, 2 * claimed->reward, {}, kScatter, false);
    } else {
        EventManager::TriggerEvent(Events::QuestNotMultiplied, claimed);
    }
    // Comes last because the payout and the event above still use the claimed quest.
    QuestManager::Instance().NextQuest();
}
