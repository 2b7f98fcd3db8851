#pragma once
// One day block of the daily-reward pop-up: "DAY n", the icon and amount of that day, and the
// objects of its state (unavailable, available, claimed).
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/DailyStreak.h"

namespace hf {
class CanvasGroup;
class Image;
class Text;
}  // namespace hf
class RewardData;
class RewardDataSO;

class PopupReward : public hf::Component {
public:
    const RewardDataSO* iconsSO = nullptr;
    hf::Ref<hf::Image> _iconImage;
    hf::Ref<hf::Text> _scoreText;
    hf::Ref<hf::Text> _dayText;
    hf::Ref<hf::CanvasGroup> _fade;
    std::vector<hf::Ref<hf::GameObject>> _activeOnUnavailable, _activeOnAvailable, _activeOnClaimed;
    std::optional<hf::StreakReward> _reward;

    void Initialize(int day, RewardData& rewardData);
    void UpdateReward(std::optional<hf::StreakReward> newReward);
    void UpdateDisplay();
    static void SetCollectionActive(const std::vector<hf::Ref<hf::GameObject>>& objects, bool active);

private:
    bool shown_ = false;
};
