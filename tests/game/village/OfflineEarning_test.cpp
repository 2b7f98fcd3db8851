// Offline earnings measured on the server's time: the minimum time away, the cap, a clock moved
// forward or back, no time at all; and the welcome-back panel that pays them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game/ads/RV_OfflineEarnings.h"
#include "game/economy/MoneyPopper.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/village/OfflineEarning.h"
#include "platform/core/Log.h"
#include "platform/services/ClockServerTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::EventSystem::Listener;
// Seconds, the unit of Now() and of the stored last-seen time.
constexpr int64_t kHour = 3600;

// Simulates absences by setting the stored last-seen time or moving the clock, then loading a
// village scene that asks the server for the time. Visit runs such a scene and leaves it again,
// and the amounts it raised are gathered in `raised`; Welcome also builds the panel and leaves it
// open for the test to answer. The server's time and Now() come from the same clock, so moving
// that clock moves both. SaveData carries the last-seen time and the owed amount from one scene to
// the next.
class OfflineEarningTest : public GameFixture {
protected:
    OfflineEarningTest() {
        auto server = std::make_unique<ClockServerTime>(*clock);
        // A plain pointer is kept because ownership moves to the engine's services on the next
        // line, while the tests still switch the server between online and offline.
        serverTime = server.get();
        engine->services().serverTime = std::move(server);
        EventManager::StartListening(Events::ShowOfflineEarnings,
                                     Listener<int>::Fn_(this, [this](int v) { raised.push_back(v); }));
    }
    ~OfflineEarningTest() override {
        // The listener is found by its owner, so the same `this` with an empty function is enough
        // to remove it. It has to go, since its lambda writes to `raised`.
        EventManager::StopListening(Events::ShowOfflineEarnings, Listener<int>::Fn_(this, {}));
    }

    int64_t Now() const { return clock->UnixSeconds(); }
    /// One visit of the village: the component asks for the time, and the scene ends.
    void Visit(bool offline = false) {
        // Set again on each visit, so an offline visit does not leave the server offline for the
        // next one.
        serverTime->SetSettings({.offline = offline});
        LoadTestScene([](Scene&) { GameObject::Create("OfflineEarning")->AddComponent<OfflineEarning>(); });
        // A few frames for the time request to be answered before the scene is left.
        Run(3);
        // Loading another scene ends the village scene, and leaving is itself a moment when the
        // last-seen time is recorded.
        LoadTestScene([](Scene&) {}, "Scenes/Elsewhere.scene");
        SaveData::SetInt(OfflineEarning::kOwedKey, 0);  // as the welcome-back panel does once answered
    }
    /// A visit of the village with its welcome-back panel, left open.
    RV_OfflineEarnings* Welcome() {
        // Back to the default settings, so the server answers whatever an earlier visit had set.
        serverTime->SetSettings({});
        RV_OfflineEarnings* rv = nullptr;
        LoadTestScene([&rv](Scene&) {
            GameObject::Create("MoneyPopper")->AddComponent<MoneyPopper>();
            GameObject::Create("OfflineEarning")->AddComponent<OfflineEarning>();
            GameObject* canvas = GameObject::Create("Canvas");
            rv = canvas->AddComponent<RV_OfflineEarnings>();
            GameObject* panel = GameObject::Create("Panel", canvas);
            rv->panel = panel;
            rv->rewardText = GameObject::Create("Reward", panel)->AddComponent<Text>();
            rv->claimButton = GameObject::Create("Claim", panel)->AddComponent<Button>();
            // Hidden only after its children are wired up; the panel is active afterwards only if
            // there are earnings to show.
            panel->SetActive(false);
        });
        Run(3);
        // The pointer belongs to the scene just loaded, so a test takes the new one after each
        // call.
        return rv;
    }
    void LastSeen(int64_t seconds) { SaveData::SetInt(OfflineEarning::kLastRemoteTimeKey, int(seconds)); }
    int LastSeen() { return SaveData::GetInt(OfflineEarning::kLastRemoteTimeKey); }

    ClockServerTime* serverTime = nullptr;
    std::vector<int> raised;
};

TEST_F(OfflineEarningTest, TimeAwayPaysByTheHourAndStructuresUpToTheCap) {
    struct Case {
        double hoursAway;
        int structures;
        // Empty means that no event may be raised at all, which is not the same as an event with
        // 0.
        std::optional<int> raised;
    };
    // The hourly rate is 25 plus 25 for each completed structure: three structures give 100 an
    // hour, none gives 25. So 2 hours pay 200, 10 hours pay 4 x 100, and 1.5 hours without
    // structures pay 37.
    const Case cases[] = {
        {2, 3, 200},           // 2 x (75 + 25)
        {10, 3, 400},          // capped at 4 hours
        {59.0 / 60, 3, {}},    // below the minimum
        {1.5, 0, 37},          // 37.5, truncated
        {24 * 365 * 20, 3, 400},  // a clock moved twenty years ahead still pays only the cap
    };
    for (const Case& c : cases) {
        raised.clear();
        SaveData::SetCompletedStructureCount(c.structures);
        LastSeen(Now() - int64_t(c.hoursAway * double(kHour)));
        // For the longest span the clock is moved forward and the last-seen time left at the
        // present, instead of moving the stored time back.
        if (c.hoursAway > 24 * 365) {
            LastSeen(Now());
            clock->AdvanceSeconds(c.hoursAway * double(kHour));
        }
        Visit();
        if (c.raised) {
            EXPECT_EQ(raised, std::vector<int>{*c.raised}) << c.hoursAway;
        } else {
            EXPECT_TRUE(raised.empty()) << c.hoursAway;
        }
        EXPECT_GT(LastSeen(), 0);
    }
}

TEST_F(OfflineEarningTest, EarningsUnansweredWhenTheGameStopsAreOwedAtTheNextStartAndPaidOnce) {
    SaveData::SetCompletedStructureCount(3);
    SaveData::SetMoney(0);
    // Two hours at 25 + 3 x 25 an hour earn the 200 expected below.
    LastSeen(Now() - 2 * kHour);
    RV_OfflineEarnings* rv = Welcome();
    ASSERT_TRUE(rv->panel->activeSelf());
    EXPECT_EQ(rv->offlineEarnings(), 200);

    // Stopped with the panel open, then while its video plays: still owed, not earned twice.
    rv = Welcome();
    EXPECT_TRUE(rv->panel->activeSelf());
    EXPECT_EQ(rv->offlineEarnings(), 200);
    // The claim starts a video, and the next scene replaces this one at once, before the video can
    // pay; the amount must still be owed.
    rv->ClaimOfflineEarnings();
    rv = Welcome();
    EXPECT_EQ(rv->offlineEarnings(), 200);

    // Another two hours earn 200 more on top of the 200 still owed.
    clock->AdvanceSeconds(2.0 * double(kHour));
    rv = Welcome();
    EXPECT_EQ(rv->offlineEarnings(), 400) << "a new absence adds to what is owed";
    // Refusing the video pays the plain amount and settles the debt, which is why the next start
    // shows no panel and the balance stays at 400.
    rv->RefuseOfflineEarnings();
    EXPECT_FLOAT_EQ(SaveData::Money(), 400);
    rv = Welcome();
    EXPECT_FALSE(rv->panel->activeSelf());
    EXPECT_FLOAT_EQ(SaveData::Money(), 400);
}

TEST_F(OfflineEarningTest, ADamagedOwedAmountIsNamedAndNothingIsShown) {
    // Two kinds of damage: text where a number belongs, and a negative amount. Both must be logged
    // by key and leave the panel closed.
    for (const auto& damage : {std::function<void()>([] { SaveData::SetString(OfflineEarning::kOwedKey, "x"); }),
                               std::function<void()>([] { SaveData::SetInt(OfflineEarning::kOwedKey, -4); })}) {
        damage();
        // With no time away nothing new is earned, so an open panel could only come from the
        // damaged amount.
        LastSeen(Now());
        LogCapture log;
        RV_OfflineEarnings* rv = Welcome();
        EXPECT_FALSE(rv->panel->activeSelf());
        EXPECT_TRUE(log.Contains(std::string("\"") + OfflineEarning::kOwedKey + "\" holds"));
        EXPECT_GE(LastSeen(), Now() - 1);
    }
}

TEST_F(OfflineEarningTest, ClockMovedBackPaysNothingAndLaterAbsencesStillPay) {
    SaveData::SetCompletedStructureCount(1);
    LastSeen(Now());
    clock->AdvanceSeconds(-24.0 * 3600);
    // Pays nothing but stores the earlier time. Without that, the next visit, two hours later,
    // would still be 22 hours before the last-seen time and pay nothing either.
    Visit();
    EXPECT_TRUE(raised.empty());

    clock->AdvanceSeconds(2.0 * 3600);
    Visit();
    EXPECT_EQ(raised, std::vector<int>{100});  // 2 x (25 + 25), counted from the earlier time seen
}

TEST_F(OfflineEarningTest, WithoutTheServersTimeNothingIsPaidOrStoredAndTheLogSaysWhy) {
    LogCapture log;
    LastSeen(Now() - 3 * kHour);
    // Kept to show that neither the failed request nor leaving the scene overwrites the stored
    // time.
    const int before = LastSeen();
    Visit(true);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(LastSeen(), before);
    EXPECT_TRUE(log.Contains("Time retrieval failed"));
    EXPECT_TRUE(log.Contains("No offline earnings: the server's time is not available"));

    // The next visit with a time counts the whole span since the player was last seen.
    Visit();
    // Three hours at the base rate of 25, since this test sets no completed structures. Had the
    // offline visit stored a time, there would be no absence left to pay for.
    EXPECT_EQ(raised, std::vector<int>{75});
}

TEST_F(OfflineEarningTest, ADamagedLastSeenTimeIsNamedPaysNothingAndIsReplaced) {
    LogCapture log;
    SaveData::SetCompletedStructureCount(3);
    LastSeen(-5);
    Visit();
    EXPECT_TRUE(raised.empty()) << "a time before 1970 would have paid the cap";
    EXPECT_TRUE(log.Contains("the stored LastRemoteTime -5 is not a time"));
    // The bad value is replaced by a real time, so the next visit can count from it.
    EXPECT_GT(LastSeen(), 0);
}

TEST_F(OfflineEarningTest, FirstLaunchOnlyRecordsAndLeavingRecordsTheTimeSpentInTheScene) {
    LogCapture log;
    // Nothing has been stored yet, so the last-seen time reads as 0, which is treated as a first
    // launch and not as an absence since 1970.
    Visit();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log.Contains("Last offline time is 0, no offline earnings"));
    const int seen = LastSeen();
    EXPECT_EQ(seen, int(Now()));

    LoadTestScene([](Scene&) { GameObject::Create("OfflineEarning")->AddComponent<OfflineEarning>(); });
    Run(3);
    // Time spent inside the village must not count as an absence later, so leaving has to move the
    // stored time on by these 100 seconds; the tolerance of 1 covers the few extra frames.
    RunSeconds(100);
    LoadTestScene([](Scene&) {}, "Scenes/Elsewhere.scene");
    EXPECT_NEAR(LastSeen(), seen + 100, 1);
}

// Tests the panel by itself: Build raises the earnings event directly, so no server time or stored
// absence is involved.
class OfflinePanelTest : public GameFixture {
protected:
    void Build() {
        LoadTestScene([this](Scene&) {
            GameObject::Create("MoneyPopper")->AddComponent<MoneyPopper>();
            GameObject* canvas = GameObject::Create("Canvas");
            rv = canvas->AddComponent<RV_OfflineEarnings>();
            panel = GameObject::Create("Panel", canvas);
            rv->panel = panel.get();
            rv->rewardText = GameObject::Create("Reward", panel.get())->AddComponent<Text>();
            rv->claimButton = GameObject::Create("Claim", panel.get())->AddComponent<Button>();
            panel->SetActive(false);
        });
        // One frame runs before the event is raised, so the panel's component has started by then.
        Run(1);
        // Reset on each build, so the amount paid can be compared as a plain balance for each
        // case.
        SaveData::SetMoney(0);
        EventManager::TriggerEvent(Events::ShowOfflineEarnings, 120);
    }
    Ref<RV_OfflineEarnings> rv;
    Ref<GameObject> panel;
};

TEST_F(OfflinePanelTest, ShowsTheAmountAndPaysItPlainOrThreefoldByVideo) {
    struct Case {
        bool watch;
        bool videoSucceeds;
        float paid;
    };
    // From 120: a finished video pays 3 x 120 = 360, a failed one pays nothing, and refusing the
    // video pays the plain 120.
    for (Case c : {Case{true, true, 360}, Case{true, false, 0}, Case{false, true, 120}}) {
        // Set before Build so that the scene of each case runs with its own video outcome.
        ads->SetSettings([&] {
            auto s = QuickAds();
            s.rewardedSucceeds = c.videoSucceeds;
            return s;
        }());
        Build();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(rv->rewardText->text, "<size=100><color=#FF6900>120$</color></size>");
        if (c.watch) {
            rv->ClaimOfflineEarnings();
            // The panel closes on the press, before the outcome of the video is known.
            EXPECT_FALSE(panel->activeSelf());
            rv->ClaimOfflineEarnings();  // a second press has nothing left to claim
        } else {
            rv->RefuseOfflineEarnings();
            // A second refusal must not pay again: the balance stays at 120, not 240.
            rv->RefuseOfflineEarnings();
            // Stored before the first piece lands, so a kill while they fly loses nothing.
            EXPECT_FLOAT_EQ(SaveData::Money(), c.paid);
        }
        // Long enough for the video to end and the pieces to land. The repeated check shows that
        // landing pieces do not add to money already stored.
        RunSeconds(4);
        EXPECT_FLOAT_EQ(SaveData::Money(), c.paid) << c.watch << c.videoSucceeds;
        EXPECT_FALSE(panel->activeSelf());
    }
}

}  // namespace
}  // namespace hf::test
