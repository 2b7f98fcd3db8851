#pragma once
// The claim button of the daily-reward pop-up: the countdown to the next reward, the claim look
// while one is available, and the claim itself, paid with the streak's own commit.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/DailyStreak.h"

namespace hf {
class Button;
class Text;
}  // namespace hf
class RewardDataSO;

class UnlockRewardButton : public hf::Component {
public:
    RewardDataSO* rewardData = nullptr;
    hf::Ref<hf::Button> _claimButton;
    hf::Ref<hf::Text> _timeRemaining;
    hf::Ref<hf::GameObject> _claimButtonVisual, _lockedButtonVisual;
    std::optional<hf::StreakReward> _reward;
    int rewardBlockCount = 7;

    static constexpr int kPieces = 5;
    static constexpr float kScatter = 250;

    void Initialize(int blockCount);
    /// `remainingSeconds`: time until the next reward (its hours of the day are shown).
    void UpdateReward(std::optional<hf::StreakReward> reward, int64_t remainingSeconds);
    void ClaimReward();
    bool claiming() const { return claiming_; }

    void OnDestroy() override;

    /// The log suffix of a claim answer.
    static const char* StatusSuffix(hf::StreakStatus status);

private:
    void OnClaimAnswer(const hf::StreakAnswer& answer);
    int clickConnection_ = 0;
    bool claiming_ = false;
};
