#pragma once
// The daily-reward streak kept in the preference store, on days of the trusted server time in the
// device's local time zone. A day may be claimed once; claiming on the next day continues the
// streak; a whole day without a claim starts it over at day 1. A clock that went back before the
// last claimed day makes nothing claimable until the day after it.
//
// Keys of its own: "DailyStreak.<name>.Count" (rewards claimed in the running streak) and
// "DailyStreak.<name>.LastClaimDay" (local day number of the last claim, days since 1970-01-01).
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/services/DailyStreak.h"

namespace hf {

class PreferenceStore;
class ServerTime;

class StoredDailyStreak final : public DailyStreak {
public:
    /// The store, the server time and the clock (read for the local time zone only) must outlive
    /// this object. Answers come with the server time's answers.
    StoredDailyStreak(std::string name, PreferenceStore& store, ServerTime& serverTime, const Clock& clock);

    const std::string& name() const override { return name_; }
    void CheckAvailableReward(Callback onAnswer) override;
    void ClaimReward(Callback onAnswer) override;
    int CurrentStreak() const override;
    std::vector<StreakReward> EarnedRewards(int maxCount) const override;

private:
    void Answer(bool claim, std::optional<WallTime> now, const Callback& onAnswer);

    std::string name_, countKey_, lastDayKey_;
    PreferenceStore& store_;
    ServerTime& serverTime_;
    const Clock& clock_;
    // Answers still queued in the server time when this object goes are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hf
