/*
 * Answers daily reward checks and claims by fetching the server time and comparing the local
 * calendar day with the day of the last claim. Both requests end in Answer, which differs only in
 * whether it may record a claim. The count and last day live in the preference store under keys
 * built from the streak's name, so differently named streaks progress separately. A check can
 * write too, since it resets a streak broken by a missed day.
 */
#include "platform/services/StoredDailyStreak.h"

#include <algorithm>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/services/ServerTime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageTransaction.h"

namespace hf {
namespace {

constexpr int64_t kDaySeconds = 86400;

// Rounds towards negative infinity, where plain division rounds towards zero: -1 second falls in
// day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int32_t ToUnix32(int64_t seconds) {
    return int32_t(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

}  // namespace

StoredDailyStreak::StoredDailyStreak(std::string name, PreferenceStore& store, ServerTime& serverTime,
                                     const Clock& clock)
    : name_(std::move(name)),
      countKey_("DailyStreak." + name_ + ".Count"),
      lastDayKey_("DailyStreak." + name_ + ".LastClaimDay"),
      store_(store),
      serverTime_(serverTime),
      clock_(clock) {}

void StoredDailyStreak::CheckAvailableReward(Callback onAnswer) {
    // The answer may come after this object is gone; the weak pointer is tested first so that the
    // captured this is not used then.
    serverTime_.Fetch([this, alive = std::weak_ptr<bool>(alive_), cb = std::move(onAnswer)](auto now) {
        if (!alive.expired()) Answer(false, now, cb);
    });
}

void StoredDailyStreak::ClaimReward(Callback onAnswer) {
    serverTime_.Fetch([this, alive = std::weak_ptr<bool>(alive_), cb = std::move(onAnswer)](auto now) {
        if (!alive.expired()) Answer(true, now, cb);
    });
}

int StoredDailyStreak::CurrentStreak() const { return std::max(0, store_.GetInt(countKey_, 0)); }

std::vector<StreakReward> StoredDailyStreak::EarnedRewards(int maxCount) const {
    int n = std::min(CurrentStreak(), std::max(0, maxCount));
    std::vector<StreakReward> earned;
    earned.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) earned.push_back({RewardState::CLAIMED, i});
    return earned;
}

void StoredDailyStreak::Answer(bool claim, std::optional<WallTime> now, const Callback& onAnswer) {
    // A claim's writes and what the caller pays for it commit together.
    std::optional<StorageTransaction> transaction;
    if (claim) transaction.emplace();
    StreakAnswer answer;
    // Without a time no days can be compared, so nothing is written and the streak is kept.
    if (!now) {
        answer.status = StreakStatus::COULD_NOT_VALIDATE_TIME;
        answer.current = {RewardState::UNAVAILABLE, CurrentStreak() + 1};
        if (onAnswer) onAnswer(answer);
        return;
    }
    const int64_t nowUnix = std::chrono::duration_cast<std::chrono::seconds>(now->time_since_epoch()).count();
    const int64_t offset = int64_t(clock_.LocalOffsetMinutes()) * 60;
    // Days turn at local midnight: with an offset of +120 minutes, 23:00 UTC already counts as the
    // next day.
    const int64_t today = FloorDiv(nowUnix + offset, kDaySeconds);
    auto dayStartUnix = [&](int64_t day) { return day * kDaySeconds - offset; };

    const bool claimedBefore = store_.HasKey(lastDayKey_);
    const int64_t lastDay = store_.GetInt(lastDayKey_, 0);
    // After a claim on day 10, day 11 continues the streak and day 12 resets it to 0.
    if (claimedBefore && lastDay < today - 1 && CurrentStreak() > 0) {
        store_.SetInt(countKey_, 0);  // a missed day ends the streak
    }
    bool available = !claimedBefore || lastDay < today;
    // If the last claim day is today, or ahead of it after the local offset moved back, the next
    // reward waits for the start of the day after that claim.
    int64_t nextUnix = available ? nowUnix : dayStartUnix(lastDay + 1);

    if (claim) {
        if (available) {
            store_.SetInt(countKey_, CurrentStreak() + 1);
            store_.SetInt(lastDayKey_, int32_t(today));
            available = false;
            nextUnix = dayStartUnix(today + 1);
            answer.status = StreakStatus::COMPLETE;
        } else {
            answer.status = StreakStatus::NO_REWARD_AVAILABLE;
        }
    } else {
        answer.status = StreakStatus::COMPLETE;
    }
    // The count is read again after a claim's write, so a first claim answers with reward 2,
    // unavailable until the next local midnight.
    answer.current = {available ? RewardState::AVAILABLE : RewardState::UNAVAILABLE, CurrentStreak() + 1};
    answer.nextRewardUnix = ToUnix32(nextUnix);
    answer.nowUnix = ToUnix32(nowUnix);
    if (onAnswer) onAnswer(answer);
}

}  // namespace hf
