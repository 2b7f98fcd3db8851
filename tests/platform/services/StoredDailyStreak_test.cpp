/*
 * Tests a daily reward streak that depends on the calendar day and a time service. Requests go
 * through the server time object, whose Update delivers the answers, while the simulated clock
 * sets what day it is. The streak is kept in the preference store, so it outlives the object that
 * manages it. A claim on the following local day extends the streak, a skipped day restarts it at
 * day one, and a second claim on the same day is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ClockServerTime.h"
#include "platform/services/StoredDailyStreak.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace hf {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Converts to whole seconds in 32 bits, which holds dates until January 2038.
int32_t Unix(WallTime t) { return int32_t(std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count()); }

class StreakTest : public ::testing::Test {
protected:
    // The offset lets a derived fixture run the same set-up in another time zone.
    explicit StreakTest(int offsetMinutes = 0)
        : clock(WallTime(1767225600000ms) + 10h, offsetMinutes),  // 2026-01-01 10:00 UTC
          serverTime(clock),
          streak(std::make_unique<StoredDailyStreak>("Daily", store, serverTime, clock)) {
        Log::SetStderr(false);
    }
    ~StreakTest() override { Log::SetStderr(true); }

    // Sends one request and returns its answer. The recorder captures the local list by reference,
    // so the answer has to arrive before this returns.
    StreakAnswer Ask(bool claim) {
        std::vector<StreakAnswer> answers;
        auto record = [&](const StreakAnswer& a) { answers.push_back(a); };
        if (claim)
            streak->ClaimReward(record);
        else
            streak->CheckAvailableReward(record);
        EXPECT_THAT(answers, IsEmpty()) << "answers come on a later frame";
        serverTime.Update(0.02f);
        // The second update shows that the answer is not delivered again.
        serverTime.Update(0.02f);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? StreakAnswer{} : answers.front();
    }
    StreakAnswer Check() { return Ask(false); }
    StreakAnswer Claim() { return Ask(true); }
    WallTime StartOfTomorrow() const {
        auto local = clock.LocalNow();
        // Local time is cut to midnight, moved on by a day and shifted back to UTC. At 10:00 with
        // no offset this gives 00:00 the next day. With an offset of 180 minutes, 20:50 UTC is
        // 23:50 local and gives 21:00 UTC.
        return std::chrono::floor<std::chrono::days>(local) + 24h - std::chrono::minutes(clock.LocalOffsetMinutes());
    }

    // The streak is built from the three members above it, so they must be declared first, which
    // also means they are destroyed after it.
    MemoryPreferenceStore store;
    SimulatedClock clock;
    ClockServerTime serverTime;
    std::unique_ptr<StoredDailyStreak> streak;
};

TEST_F(StreakTest, FirstDayIsClaimableOnce) {
    StreakAnswer first = Check();
    EXPECT_EQ(first.status, StreakStatus::COMPLETE);
    EXPECT_EQ(first.current, (StreakReward{RewardState::AVAILABLE, 1}));
    EXPECT_EQ(first.nowUnix, Unix(clock.UtcNow()));
    // An available reward has a next time that is not in the future.
    EXPECT_LE(first.nextRewardUnix, first.nowUnix);
    EXPECT_EQ(streak->CurrentStreak(), 0);

    StreakAnswer claimed = Claim();
    EXPECT_EQ(claimed.status, StreakStatus::COMPLETE);
    EXPECT_EQ(streak->CurrentStreak(), 1);
    // After a claim the answer describes the coming reward, day 2, which stays unavailable until
    // the next local midnight.
    EXPECT_EQ(claimed.current, (StreakReward{RewardState::UNAVAILABLE, 2}));
    EXPECT_EQ(claimed.nextRewardUnix, Unix(StartOfTomorrow()));

    clock.AdvanceSeconds(13 * 3600);  // 23:00, still the same day
    StreakAnswer again = Claim();
    EXPECT_EQ(again.status, StreakStatus::NO_REWARD_AVAILABLE);
    EXPECT_EQ(again.current, (StreakReward{RewardState::UNAVAILABLE, 2}));
    EXPECT_EQ(streak->CurrentStreak(), 1);
    EXPECT_THAT(streak->EarnedRewards(10000), ElementsAre(StreakReward{RewardState::CLAIMED, 1}));
}

TEST_F(StreakTest, TheNextDayContinuesTheStreak) {
    Claim();
    clock.AdvanceSeconds(14 * 3600);  // 00:00 the next day
    EXPECT_EQ(Check().current, (StreakReward{RewardState::AVAILABLE, 2}));
    EXPECT_EQ(Claim().status, StreakStatus::COMPLETE);
    // From midnight on the second day, 47 and a half hours lead to 23:30 on the third. The claims
    // are almost two days apart but fall on neighbouring dates, so the streak goes on.
    clock.AdvanceSeconds(47 * 3600 + 1800);  // 23:30 the day after
    EXPECT_EQ(Claim().status, StreakStatus::COMPLETE);
    EXPECT_EQ(streak->CurrentStreak(), 3);
    EXPECT_THAT(streak->EarnedRewards(10000),
                ElementsAre(StreakReward{RewardState::CLAIMED, 1}, StreakReward{RewardState::CLAIMED, 2},
                            StreakReward{RewardState::CLAIMED, 3}));
    // The limit keeps the earliest rewards, not the latest.
    EXPECT_THAT(streak->EarnedRewards(2), ElementsAre(StreakReward{RewardState::CLAIMED, 1},
                                                      StreakReward{RewardState::CLAIMED, 2}));
}

TEST_F(StreakTest, AMissedDayStartsOverAtDayOne) {
    Claim();
    clock.AdvanceSeconds(24 * 3600);
    Claim();
    ASSERT_EQ(streak->CurrentStreak(), 2);
    // The last claim was on the second day and the clock now stands on the fourth, so the third
    // has no claim.
    clock.AdvanceSeconds(48 * 3600);  // a whole day skipped
    StreakAnswer answer = Check();
    EXPECT_EQ(answer.current, (StreakReward{RewardState::AVAILABLE, 1}));
    // After the check the old streak is gone, together with its earned rewards, even before a new
    // claim is made.
    EXPECT_EQ(streak->CurrentStreak(), 0);
    EXPECT_THAT(streak->EarnedRewards(10000), IsEmpty());
    EXPECT_EQ(Claim().status, StreakStatus::COMPLETE);
    EXPECT_EQ(streak->CurrentStreak(), 1);
}

TEST_F(StreakTest, NoTrustedTimeChangesNothing) {
    Claim();
    clock.AdvanceSeconds(24 * 3600);
    serverTime.SetSettings({.offline = true});
    // Without a validated time neither request may touch the streak. Once the service is back on
    // the same day, the claim still counts as day 2.
    EXPECT_EQ(Claim().status, StreakStatus::COULD_NOT_VALIDATE_TIME);
    EXPECT_EQ(Check().status, StreakStatus::COULD_NOT_VALIDATE_TIME);
    EXPECT_EQ(streak->CurrentStreak(), 1);
    serverTime.SetSettings({});
    EXPECT_EQ(Claim().status, StreakStatus::COMPLETE);
    EXPECT_EQ(streak->CurrentStreak(), 2);
}

TEST_F(StreakTest, AClockSetBackCannotClaimAgain) {
    Claim();
    // The date is now before that of the last claim. This must count neither as a new day nor as a
    // missed one, so the streak stays at 1.
    clock.AdvanceSeconds(-3 * 24 * 3600);
    StreakAnswer answer = Claim();
    EXPECT_EQ(answer.status, StreakStatus::NO_REWARD_AVAILABLE);
    EXPECT_EQ(streak->CurrentStreak(), 1);
}

TEST_F(StreakTest, TwoClaimsAnsweredInTheSameFramePayOnce) {
    std::vector<StreakStatus> statuses;
    auto record = [&](const StreakAnswer& a) { statuses.push_back(a.status); };
    streak->ClaimReward(record);
    streak->ClaimReward(record);
    // Both claims were waiting before either was answered. The second is refused because it is
    // judged when its answer comes, after the first has been recorded, and not when it was
    // requested.
    serverTime.Update(0);
    EXPECT_THAT(statuses, ElementsAre(StreakStatus::COMPLETE, StreakStatus::NO_REWARD_AVAILABLE));
}

TEST_F(StreakTest, TheStreakSurvivesARestartAndAnAnswerAfterDestructionIsDropped) {
    Claim();
    bool called = false;
    streak->CheckAvailableReward([&](const StreakAnswer&) { called = true; });
    // The assignment destroys the old object while its request is still waiting in the server
    // time, which lives on. The update below must drop that answer and not call into the destroyed
    // object.
    streak = std::make_unique<StoredDailyStreak>("Daily", store, serverTime, clock);
    serverTime.Update(0);
    EXPECT_FALSE(called);
    EXPECT_EQ(streak->CurrentStreak(), 1);
    EXPECT_EQ(Check().current, (StreakReward{RewardState::UNAVAILABLE, 2}));
}

class LocalDayStreakTest : public StreakTest {
protected:
    LocalDayStreakTest() : StreakTest(180) {}  // UTC+3
};

TEST_F(LocalDayStreakTest, DaysTurnAtLocalMidnight) {
    clock.AdvanceSeconds(10 * 3600 + 50 * 60);  // 20:50 UTC, 23:50 local
    Claim();
    // The first claim takes the day's reward, so this one is refused, yet its answer still gives
    // the next reward time: local midnight, ten minutes away.
    EXPECT_EQ(Claim().nextRewardUnix, Unix(clock.UtcNow() + 10min));
    clock.AdvanceSeconds(20 * 60);  // 00:10 local the next day, still the same UTC day
    // It is 21:10 UTC on the same UTC date, so day 2 is available just because the local date has
    // changed.
    EXPECT_EQ(Check().current, (StreakReward{RewardState::AVAILABLE, 2}));
}

}  // namespace
}  // namespace hf
