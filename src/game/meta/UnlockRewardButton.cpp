/*
 * Shows the countdown and claim state handed to UpdateReward, and turns a tap into one claim on
 * the streak. Initialize connects the tap to ClaimReward, whose answer comes to OnClaimAnswer; a
 * COMPLETE answer there pays money through PayClaim when the reward's key is "coins". claiming_
 * spans the time from request to answer, and rewardBlockCount from Initialize sets the cycle of
 * days the payment uses.
 */
#include "game/meta/UnlockRewardButton.h"
#include "game/framework/Platform.h"

#include <cstdio>

#include "game/meta/ClaimPayout.h"
#include "game/meta/RewardDataSO.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

const char* UnlockRewardButton::StatusSuffix(hf::StreakStatus status) {
    switch (status) {
        case hf::StreakStatus::PENDING: return " is being claimed.";
        case hf::StreakStatus::COMPLETE: return " successfully claimed.";
        case hf::StreakStatus::NO_REWARD_AVAILABLE: return " is not available to be claimed.";
        case hf::StreakStatus::ALL_REWARDS_EARNED: return " has had all rewards claimed.";
        case hf::StreakStatus::COULD_NOT_VALIDATE_TIME: return " could not validate the time.";
        case hf::StreakStatus::COULD_NOT_SAVE_REWARD: return " could not save the reward.";
        case hf::StreakStatus::REWARDS_NOT_LOADED: return " has not yet loaded the rewards.";
    }
    return "";
}

void UnlockRewardButton::Initialize(int blockCount) {
    // At least 1, since OnClaimAnswer takes a remainder by this count.
    rewardBlockCount = blockCount > 0 ? blockCount : 1;
    if (hf::Button* b = _claimButton.get()) {
        clickConnection_ = b->onClick.Connect(hf::IfAlive(this, &UnlockRewardButton::ClaimReward));
    }
}

void UnlockRewardButton::OnDestroy() {
    if (hf::Button* b = _claimButton.get()) b->onClick.Disconnect(clickConnection_);
}

void UnlockRewardButton::UpdateReward(std::optional<hf::StreakReward> reward, int64_t remainingSeconds) {
    // Without a reward the former time and look stay on screen.
    if (!reward) return;
    _reward = reward;
    if (hf::Text* t = _timeRemaining.get()) {
        char buf[16];
        const int64_t s = remainingSeconds < 0 ? 0 : remainingSeconds;
        // Whole days drop out: 90061 seconds is 25 h 1 min 1 s and shows as 01:01:01.
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(s / 3600 % 24), int(s / 60 % 60), int(s % 60));
        t->text = buf;
    }
    const bool available = reward->state == hf::RewardState::AVAILABLE;
    if (hf::GameObject* g = _claimButtonVisual.get()) g->SetActive(available);
    if (hf::GameObject* g = _lockedButtonVisual.get()) g->SetActive(!available);
}

void UnlockRewardButton::ClaimReward() {
    hf::DailyStreak* streak = Platform::DailyStreak();
    // One claim at a time: a double tap asks once.
    if (!streak || claiming_) return;
    // Set before the call, so an answer that arrives inside it is not overwritten.
    claiming_ = true;
    streak->ClaimReward(hf::IfAlive(this, &UnlockRewardButton::OnClaimAnswer));
}

void UnlockRewardButton::OnClaimAnswer(const hf::StreakAnswer& answer) {
    // Released whatever the status, ahead of the early returns, so a claim that failed can be
    // tried again.
    claiming_ = false;
    hf::DailyStreak* streak = Platform::DailyStreak();
    if (!streak) return;
    hf::Log::Info("Reward " + streak->name() + StatusSuffix(answer.status));
    if (answer.status != hf::StreakStatus::COMPLETE || !rewardData) return;
    // Called inside the streak's commit of the claim, so the payment joins it.
    const int i = streak->CurrentStreak() - 1;
    RewardData* data = rewardData->GetRewardData(i);
    if (!data || data->key != "coins") return;
    // Streak 9 with 7 blocks gives i = 8 and day 2, so the formula's x repeats with each page of
    // blocks.
    const int amount = data->GetReward((i % rewardBlockCount) + 1);
    PayClaim(ClaimCurrency::Money, kPieces, float(amount), {}, kScatter, false);
}
