/*
 * Drives a desktop notification service through a simulated clock and hand-called frames, so due
 * times can be compared exactly. Schedule and CancelAll change an in-memory list at once, while
 * the initialisation callbacks and the JSON file wait for Update. A change made after the last
 * Update still reaches the file when the service is destroyed. The fixture's own service is given
 * no file; the last test builds one that has a path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/services/DesktopNotifications.h"
#include "support/Program.h"

namespace hf {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() { Log::SetStderr(false); }
    ~NotificationsTest() override { Log::SetStderr(true); }
    SimulatedClock clock;
    DesktopNotifications notifications{clock};
};

TEST_F(NotificationsTest, InitialisationIsReportedOnALaterFrameEvenToLateListeners) {
    std::vector<bool> early, late;
    notifications.AddInitializedCallback([&](bool ok) { early.push_back(ok); });
    EXPECT_THAT(early, IsEmpty());
    notifications.Update(0.02f);
    EXPECT_THAT(early, ElementsAre(true));
    notifications.AddInitializedCallback([&](bool ok) { late.push_back(ok); });
    EXPECT_THAT(late, IsEmpty());
    // Two further frames follow so that a callback firing on each Update would show up as a second
    // entry in either list.
    notifications.Update(0.02f);
    notifications.Update(0.02f);
    EXPECT_THAT(early, ElementsAre(true));
    EXPECT_THAT(late, ElementsAre(true));
}

TEST_F(NotificationsTest, ScheduleKeepsEveryReminderByDueTimeUntilCancelled) {
    // The game's start-up routine: four reminders, all with id 0.
    notifications.Schedule("Hey You!", "a", "mainNotifChannel", 0, 24, 0, 0);
    // An equal id does not replace the earlier reminder: all four stay in the list, told apart by
    // title and due time.
    notifications.Schedule("Time to build your village!", "b", "mainNotifChannel", 0, 48, 0, 0);
    notifications.Schedule("Enemy base detected!", "c", "mainNotifChannel", 0, 72, 0, 0);
    notifications.Schedule("Your hero raided enemies!", "d", "offlineEarningNotifChannel", 0, 4, 0, 0);

    auto scheduled = notifications.Scheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    // The list is ordered by due time, not by call order: the fourth call, due in 4 hours, comes
    // before those due in 24, 48 and 72.
    EXPECT_EQ(scheduled[0].title, "Your hero raided enemies!");
    EXPECT_EQ(scheduled[0].channel, "offlineEarningNotifChannel");
    EXPECT_EQ(scheduled[0].due, clock.UtcNow() + 4h);
    EXPECT_EQ(scheduled[1].title, "Hey You!");
    EXPECT_EQ(scheduled[1].due, clock.UtcNow() + 24h);
    EXPECT_EQ(scheduled[3].due, clock.UtcNow() + 72h);

    notifications.CancelAll();
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());
}

TEST_F(NotificationsTest, MinutesSecondsAndBadInputs) {
    LogCapture log;
    notifications.Schedule("soon", "", "mainNotifChannel", 3, 0, 1, 30);
    notifications.Schedule("past", "", "mainNotifChannel", 4, -5, 0, 0);
    notifications.Schedule("nowhere", "", "promoChannel", 5, 1, 0, 0);
    auto scheduled = notifications.Scheduled();
    // The unknown channel drops its reminder and logs the name, so two of the three calls remain.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].title, "past");
    // Minus five hours is raised to the present moment, which also sorts this entry ahead of the
    // one due in 0 h + 1 min + 30 s = 90 s.
    EXPECT_EQ(scheduled[0].due, clock.UtcNow());
    EXPECT_EQ(scheduled[1].due, clock.UtcNow() + 90s);
    EXPECT_EQ(scheduled[1].id, 3);
    EXPECT_TRUE(log.Contains("promoChannel"));
}

TEST_F(NotificationsTest, TheFileGetsTheScheduleOfTheFrameAndAnyChangeLeftAtTheEnd) {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "notifications.json";
    {
        DesktopNotifications written(clock, file);
        written.CancelAll();
        written.Schedule("Hey You!", "a", "mainNotifChannel", 0, 24, 0, 0);
        written.Schedule("Raid", "b", "offlineEarningNotifChannel", 0, 4, 0, 0);
        written.Update(0.02f);
        const std::string frame = test::ReadFile(file);
        EXPECT_NE(frame.find("Hey You!"), std::string::npos) << frame;
        EXPECT_NE(frame.find("Raid"), std::string::npos) << frame;
        written.CancelAll();
        EXPECT_EQ(test::ReadFile(file), frame);  // not before the next frame
    }
    // Leaving the block destroyed the service, which wrote out the pending cancellation without
    // another Update.
    EXPECT_EQ(test::ReadFile(file).find("Raid"), std::string::npos) << test::ReadFile(file);
}

}  // namespace
}  // namespace hf
