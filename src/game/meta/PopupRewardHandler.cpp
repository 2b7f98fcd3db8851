/*
 * Polls the daily streak from FixedUpdate and turns its answer into the claim button's countdown
 * and the look of the day blocks. UpdateBlocks sends a request and holds _updatingDisplayLock
 * until a settled answer arrives; that answer raises OnReady the first time and then goes to Show.
 * Start numbers the blocks from day 1 beforehand and tells the button how many there are.
 */
#include "game/meta/PopupRewardHandler.h"
#include "game/framework/Platform.h"

#include "game/meta/PopupReward.h"
#include "game/meta/RewardDataSO.h"
#include "game/meta/UnlockRewardButton.h"
#include "platform/engine/Engine.h"

void PopupRewardHandler::Start() {
    for (size_t i = 0; i < _rewardBlocks.size(); ++i)
        if (PopupReward* block = _rewardBlocks[i].get(); block && rewardsSO)
            if (RewardData* data = rewardsSO->GetRewardData(int(i))) block->Initialize(int(i) + 1, *data);
    if (UnlockRewardButton* b = _claimButton.get()) b->Initialize(int(_rewardBlocks.size()));
}

void PopupRewardHandler::FixedUpdate() { UpdateBlocks(); }

void PopupRewardHandler::UpdateBlocks() {
    if (_updatingDisplayLock) return;
    hf::DailyStreak* streak = Platform::DailyStreak();
    if (!streak) return;
    // Set before the request, so that an answer given inside the call can still release it. A
    // PENDING answer keeps it set.
    _updatingDisplayLock = true;
    hf::Ref<PopupRewardHandler> self(this);
    streak->CheckAvailableReward([self](const hf::StreakAnswer& answer) {
        PopupRewardHandler* handler = self.get();
        if (!handler || answer.status == hf::StreakStatus::PENDING) return;
        if (!handler->isReady) {
            handler->isReady = true;
            handler->OnReady.Emit();
        }
        handler->_updatingDisplayLock = false;
        handler->Show(answer);
    });
}

void PopupRewardHandler::Show(const hf::StreakAnswer& answer) {
    hf::DailyStreak* streak = Platform::DailyStreak();
    if (!streak) return;
    const int64_t remaining = answer.nowUnix < answer.nextRewardUnix ? int64_t(answer.nextRewardUnix) - answer.nowUnix : 0;
    if (UnlockRewardButton* b = _claimButton.get()) b->UpdateReward(answer.current, remaining);
    const std::vector<hf::StreakReward> earned = streak->EarnedRewards(kMaxEarned);
    const int n = int(_rewardBlocks.size());
    if (n == 0) return;
    const int count = int(earned.size());
    // With 7 blocks and 9 earned rewards, page is 1 and the blocks stand for indices 7 to 13: two
    // earned, index 9 current, the rest empty.
    const int page = count / n;
    for (int i = 0; i < n; ++i) {
        PopupReward* block = _rewardBlocks[size_t(i)].get();
        if (!block) continue;
        const int j = i + page * n;
        if (j == count)
            block->UpdateReward(answer.current);
        else if (j < count)
            block->UpdateReward(earned[size_t(j)]);
        else
            block->UpdateReward(std::nullopt);
    }
}
