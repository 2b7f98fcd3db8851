#pragma once
// The daily-reward streak: one reward per calendar day, claimed day after day; a missed day starts
// the streak over. The service keeps the bookkeeping (what is claimable, when the next reward comes,
// what was claimed) and its persistence; the game decides what each day pays.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hf {

enum class RewardState { UNAVAILABLE = 0, AVAILABLE = 1, CLAIMED = 2 };

enum class StreakStatus {
    PENDING = 0,
    COMPLETE = 1,
    NO_REWARD_AVAILABLE = 2,
    ALL_REWARDS_EARNED = 3,
    COULD_NOT_VALIDATE_TIME = 4,
    COULD_NOT_SAVE_REWARD = 5,
    REWARDS_NOT_LOADED = 6,
};

/// One day of the streak. `count` is the day's position in the running streak, from 1.
struct StreakReward {
    RewardState state = RewardState::UNAVAILABLE;
    int count = 0;
    friend bool operator==(const StreakReward&, const StreakReward&) = default;
};

struct StreakAnswer {
    StreakStatus status = StreakStatus::PENDING;
    /// The next reward of the streak as of the answer (after a successful claim, the one after it):
    /// AVAILABLE when it can be claimed now, else UNAVAILABLE.
    StreakReward current;
    int32_t nextRewardUnix = 0;  ///< UTC seconds at which the next reward becomes claimable
    int32_t nowUnix = 0;         ///< UTC seconds of the trusted time the answer is based on
};

class DailyStreak {
public:
    using Callback = std::function<void(const StreakAnswer&)>;

    virtual ~DailyStreak() = default;

    /// Name of the streak's data, for log lines.
    virtual const std::string& name() const = 0;
    /// Each request is answered exactly once with a final status, on the main thread, on a later
    /// frame. A request whose trusted time cannot be obtained answers COULD_NOT_VALIDATE_TIME and
    /// changes nothing.
    /// Answers COMPLETE with the streak's current reward.
    virtual void CheckAvailableReward(Callback onAnswer) = 0;
    /// Claims today's reward: COMPLETE (the streak grows by one) or NO_REWARD_AVAILABLE.
    virtual void ClaimReward(Callback onAnswer) = 0;
    /// Rewards claimed in the running streak (1 right after the first claim); 0 after a missed day
    /// has been noticed by a request.
    virtual int CurrentStreak() const = 0;
    /// The claimed rewards of the running streak, oldest first, at most `maxCount`.
    virtual std::vector<StreakReward> EarnedRewards(int maxCount) const = 0;
};

}  // namespace hf
