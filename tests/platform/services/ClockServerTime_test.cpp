/*
 * Drives ClockServerTime with a simulated clock, so the answers are exact and no real time passes.
 * Fetch only queues a callback; a later Update delivers the answer, and the tests collect those
 * answers in order through Record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ClockServerTime.h"

namespace hf {
namespace {

using namespace std::chrono_literals;
using Answers = std::vector<std::optional<WallTime>>;

class ServerTimeTest : public ::testing::Test {
protected:
    // This switch is shared by the whole process, so the destructor turns it back on for later
    // tests.
    ServerTimeTest() { Log::SetStderr(false); }
    ~ServerTimeTest() override { Log::SetStderr(true); }
    ServerTime::Callback Record() {
        return [this](std::optional<WallTime> t) { answers.push_back(t); };
    }
    SimulatedClock clock;
    // Must stay declared after clock, which it is constructed with.
    ClockServerTime serverTime{clock};
    Answers answers;
};

TEST_F(ServerTimeTest, AnswersOnTheNextUpdateWithTheTimeThen) {
    serverTime.Fetch(Record());
    serverTime.Fetch(Record());
    EXPECT_TRUE(answers.empty()) << "never from inside Fetch";
    clock.AdvanceSeconds(5);
    serverTime.Update(0.02f);
    ASSERT_EQ(answers.size(), 2u);
    // The clock moved after Fetch, so this proves the time is read in Update.
    EXPECT_EQ(answers[0], clock.UtcNow());
    EXPECT_EQ(answers[1], clock.UtcNow());
    serverTime.Update(0.02f);
    EXPECT_EQ(answers.size(), 2u) << "each fetch is answered once";
}

TEST_F(ServerTimeTest, OffsetShiftsTheAnswer) {
    serverTime.SetSettings({.offsetSeconds = -7200});
    serverTime.Fetch(Record());
    serverTime.Update(0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], clock.UtcNow() - 2h);
}

TEST_F(ServerTimeTest, OfflineAnswersNothingAvailable) {
    serverTime.SetSettings({.offline = true});
    serverTime.Fetch(Record());
    serverTime.Update(0);
    ASSERT_EQ(answers.size(), 1u);
    // The callback still runs when offline, but carries no time.
    EXPECT_FALSE(answers[0].has_value());
}

TEST_F(ServerTimeTest, AFetchFromInsideAnAnswerWaitsForTheNextUpdate) {
    serverTime.Fetch([&](std::optional<WallTime> t) {
        answers.push_back(t);
        serverTime.Fetch(Record());
    });
    // Update must not serve requests queued while it is delivering, or a callback that fetches
    // again could keep it looping.
    serverTime.Update(0);
    EXPECT_EQ(answers.size(), 1u);
    serverTime.Update(0);
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
}  // namespace hf
