#pragma once
// The daily-reward pop-up's controller: asks the streak for its state once per physics step (never
// two requests at once) and shows the page of day blocks that holds the next reward.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/services/DailyStreak.h"

class PopupReward;
class RewardDataSO;
class UnlockRewardButton;

class PopupRewardHandler : public hf::Component {
public:
    RewardDataSO* rewardsSO = nullptr;
    hf::Ref<UnlockRewardButton> _claimButton;
    std::vector<hf::Ref<PopupReward>> _rewardBlocks;
    bool _updatingDisplayLock = false;
    hf::Signal<> OnReady;
    bool isReady = false;

    static constexpr int kMaxEarned = 10000;

    void UpdateBlocks();
    /// Applies a streak answer to the button and the blocks.
    void Show(const hf::StreakAnswer& answer);

    void Start() override;
    void FixedUpdate() override;
};
