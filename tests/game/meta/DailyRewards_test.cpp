/*
 * Drives the daily reward screen against two streaks: a fake one whose answers the test writes,
 * and the stored one that works from server time. CanvasDailyReward opens the screen,
 * PopupRewardHandler fills the day blocks, and UnlockRewardButton claims the reward and shows the
 * countdown. Handler and button share one reward table owned by the fixture. The derived fixtures
 * install their streak in the constructor, so it is there before Build() loads the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/SaveData.h"
#include "game/meta/CanvasDailyReward.h"
#include "game/meta/PopupReward.h"
#include "game/meta/PopupRewardHandler.h"
#include "game/meta/RewardDataSO.h"
#include "game/meta/UnlockRewardButton.h"
#include "platform/core/Log.h"
#include "platform/services/ClockServerTime.h"
#include "platform/services/StoredDailyStreak.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/Payouts.h"

namespace hf::test {
namespace {

// A streak whose answers the test writes.
class FakeStreak final : public DailyStreak {
public:
    const std::string& name() const override { return name_; }
    // Checking and claiming both call back at once with the same prepared answer, so a test must
    // set it before the call that should see it.
    void CheckAvailableReward(Callback cb) override { cb(answer); }
    void ClaimReward(Callback cb) override { cb(answer); }
    int CurrentStreak() const override { return int(earned.size()); }
    std::vector<StreakReward> EarnedRewards(int maxCount) const override {
        // Gives the oldest rewards first, at most maxCount of them. The min keeps the end iterator
        // inside the vector when fewer have been earned.
        return {earned.begin(), earned.begin() + std::min<size_t>(earned.size(), size_t(maxCount))};
    }
    std::string name_ = "Test";
    StreakAnswer answer{StreakStatus::COMPLETE, {RewardState::AVAILABLE, 0}, 0, 0};
    std::vector<StreakReward> earned;
};

class DailyRewardTest : public EngineFixture {
protected:
    // Destroys the engine while the table still exists. Members of this class go before those of
    // the base, so otherwise the scene's handler and button would outlive the table they point to.
    ~DailyRewardTest() override { engine.reset(); }

    /// The screen with `blocks` day blocks, opened from its button unless `byItself`.
    void Build(int blocks, bool byItself = false) {
        // Build() may run several times in one test, so the table is emptied first. The three
        // formulas are 10*x, 20*x and 30*x, with the day as x.
        table.rewards.clear();
        for (int i = 0; i < 3; ++i) table.rewards.push_back(RewardData{"coins", "", std::to_string(10 * (i + 1)) + "*x"});
        // The load counter gives each build its own scene path. The canvas, handler and button
        // pointers are set again by each build, so a copy taken before it must not be used
        // afterwards.
        LoadTestScene(
            [this, blocks](Scene&) {
                MakeMoneyPopper();
                GameObject* root = GameObject::Create("Screen");
                root->AddComponent<RectTransform>();
                canvas = root->AddComponent<CanvasDailyReward>();
                handler = root->AddComponent<PopupRewardHandler>();
                handler->rewardsSO = &table;
                canvas->_popupRewardHandler = handler;
                for (int i = 0; i < blocks; ++i) {
                    GameObject* go = GameObject::Create("Day" + std::to_string(i + 1), root);
                    auto* b = go->AddComponent<PopupReward>();
                    b->_scoreText = GameObject::Create("Amount", go)->AddComponent<Text>();
                    // One marker object for each state. Looks() tells the state of a block by
                    // which marker is active.
                    b->_activeOnUnavailable = {GameObject::Create("Locked", go)};
                    b->_activeOnAvailable = {GameObject::Create("Open", go)};
                    b->_activeOnClaimed = {GameObject::Create("Done", go)};
                    handler->_rewardBlocks.push_back(b);
                }
                GameObject* claim = GameObject::Create("Claim", root);
                claim->AddComponent<RectTransform>();
                button = claim->AddComponent<UnlockRewardButton>();
                button->rewardData = &table;
                button->_claimButton = claim->AddComponent<Button>();
                button->_timeRemaining = GameObject::Create("Countdown", claim)->AddComponent<Text>();
                button->_claimButtonVisual = GameObject::Create("ClaimLook", claim);
                button->_lockedButtonVisual = GameObject::Create("LockedLook", claim);
                handler->_claimButton = button;
            },
            "Scenes/Daily" + std::to_string(++loads) + ".scene");
        Run(2);
        // Leaves the screen alone, so that a test can see whether it opens without a tap.
        if (byItself) return;
        canvas->Open();
        Run(2);
    }
    /// What each block shows: "open", "done" or "locked".
    std::vector<std::string> Looks() const {
        std::vector<std::string> out;
        for (auto& b : handler->_rewardBlocks) {
            PopupReward* r = b.get();
            // The available marker is asked first, then the claimed one. A block showing neither
            // counts as locked; the unavailable marker itself is not looked at.
            out.push_back(r->_activeOnAvailable[0]->activeSelf() ? "open"
                          : r->_activeOnClaimed[0]->activeSelf() ? "done"
                                                                 : "locked");
        }
        return out;
    }

    RewardDataSO table;
    CanvasDailyReward* canvas = nullptr;
    PopupRewardHandler* handler = nullptr;
    UnlockRewardButton* button = nullptr;
    int loads = 0;
};

class FakeStreakTest : public DailyRewardTest {
protected:
    FakeStreakTest() {
        auto s = std::make_unique<FakeStreak>();
        // Kept so that tests can change the answers after the engine has taken ownership.
        streak = s.get();
        engine->services().dailyStreak = std::move(s);
    }
    FakeStreak* streak = nullptr;
};

TEST_F(FakeStreakTest, BlocksShowThePageThatHoldsTheNextReward) {
    struct Case {
        int earned;
        std::vector<std::string> looks;
    };
    // Blocks show pages of seven days, chosen by the next reward. With 9 earned the next is day
    // 10, on the page of days 8 to 14: two done, the third open. With 7 earned the next is day 8,
    // so a new page starts with its first block open, not a full page of done ones.
    for (const Case& c : {Case{9, {"done", "done", "open", "locked", "locked", "locked", "locked"}},
                          Case{7, {"open", "locked", "locked", "locked", "locked", "locked", "locked"}},
                          Case{2, {"done", "done", "open", "locked", "locked", "locked", "locked"}}}) {
        streak->earned.assign(size_t(c.earned), {RewardState::CLAIMED, 0});
        for (int i = 0; i < c.earned; ++i) streak->earned[size_t(i)].count = i + 1;
        streak->answer.current = {RewardState::AVAILABLE, c.earned + 1};
        Build(7);
        EXPECT_EQ(Looks(), c.looks) << c.earned << " earned";
    }
}

TEST_F(FakeStreakTest, ThreeRewardsRepeatOverSevenBlocksAndAmountsFollowTheDay) {
    Build(7);
    std::vector<std::string> amounts;
    for (auto& b : handler->_rewardBlocks) amounts.push_back(b->_scoreText->text);
    // Entries 10x, 20x, 30x repeat: day d uses entry (d-1) mod 3.
    EXPECT_EQ(amounts, (std::vector<std::string>{"10", "40", "90", "40", "100", "180", "70"}));
}

TEST_F(FakeStreakTest, TheCountdownShowsHoursMinutesSeconds) {
    // The third value is the moment the next reward opens and the fourth is the present: 4725 -
    // 1000 = 3725 seconds, or 1 hour, 2 minutes and 5 seconds.
    streak->answer = {StreakStatus::COMPLETE, {RewardState::UNAVAILABLE, 2}, 1000 + 3725, 1000};
    Build(7);
    EXPECT_EQ(button->_timeRemaining->text, "01:02:05");
    EXPECT_FALSE(button->_claimButtonVisual->activeSelf());
    EXPECT_TRUE(button->_lockedButtonVisual->activeSelf());
}

TEST_F(FakeStreakTest, AnUnsuccessfulClaimOnlyLogs) {
    Build(7);
    // Changed only after Build(), so the screen comes up with an available reward and the claim
    // alone meets the failure. The logged "Test" is the fake streak's name.
    streak->answer.status = StreakStatus::COULD_NOT_VALIDATE_TIME;
    const float money = SaveData::Money();
    LogCapture log;
    button->ClaimReward();
    EXPECT_TRUE(log.Contains("Reward Test could not validate the time."));
    EXPECT_EQ(SaveData::Money(), money);
}

TEST(RewardDataTest, FormulasUseXAndTruncate) {
    // This switch is static and would outlast the test, so it is turned back on at the end.
    Log::SetStderr(false);
    struct Case {
        const char* formula;
        int day;
        int value;
    };
    // Fractions are cut towards zero: 3 * 4.3 = 12.9 gives 12, and -2.7 gives -2 rather than -3.
    // Day 2 is lifted to 5 by max, giving 50. A division by zero and an unfinished formula both
    // pay 0.
    for (Case c : {Case{"x*4.3", 3, 12}, Case{"max(x, 5) * 10", 2, 50}, Case{"-2.7", 1, -2}, Case{"1/0", 1, 0},
                   Case{"x +", 1, 0}}) {
        RewardData r{"coins", "", c.formula};
        EXPECT_EQ(r.GetReward(c.day), c.value) << c.formula;
    }
    Log::SetStderr(true);
}

TEST(RewardDataTest, IconsFallBackToDefault) {
    RewardDataSO so;
    so.icons = {{"default", "icon:coin"}, {"chest", "icon:chest"}};
    EXPECT_EQ(so.Icon(""), "icon:coin");
    EXPECT_EQ(so.Icon("chest"), "icon:chest");
    EXPECT_EQ(so.Icon("missing"), "icon:coin");
    // The table has no rewards, so there is no entry to repeat and the answer must be null.
    EXPECT_EQ(so.GetRewardData(0), nullptr);
}

// The real streak over server time: one claim per calendar day, paid with its commit.
class StoredStreakTest : public DailyRewardTest {
protected:
    StoredStreakTest() {
        auto& s = engine->services();
        auto t = std::make_unique<ClockServerTime>(*clock);
        // The streak is built from *t before t is moved, because t is null afterwards. The move
        // hands over only the pointer, so the time service itself stays where it is.
        s.dailyStreak = std::make_unique<StoredDailyStreak>("Daily", *s.prefs, *t, *clock);
        s.serverTime = std::move(t);
    }
    void Claim() {
        button->ClaimReward();
        // Comes before any frame has run, so the first claim must already count as taken by then.
        button->ClaimReward();  // a double tap
        Run(3);
    }
};

TEST_F(StoredStreakTest, EachDayPaysItsBlockOnceAndAClockMovedBackPaysNothing) {
    Build(7);
    const float start = SaveData::Money();
    Claim();
    EXPECT_EQ(SaveData::Money(), start + 10) << "day 1 pays its block's 10 at the claim";
    Claim();
    EXPECT_EQ(SaveData::Money(), start + 10) << "the same day again";

    // A day later the screen is built again and reads the streak anew. Day 2 pays 20 * 2 = 40 on
    // top of the first 10.
    clock->AdvanceSeconds(24 * 3600);
    Build(7);
    Claim();
    EXPECT_EQ(SaveData::Money(), start + 10 + 40);
    EXPECT_EQ(Looks()[0], "done");
    EXPECT_EQ(Looks()[1], "done");

    // Moves the clock to before both claims. The date differs from that of the last claim, but
    // only a later day may pay, so the total stays at 50.
    clock->AdvanceSeconds(-3 * 24 * 3600);
    Build(7);
    Claim();
    EXPECT_EQ(SaveData::Money(), start + 50);
}

TEST_F(StoredStreakTest, ThePopUpOpensOncePerGameStart) {
    SaveData::SetIsTutorialFinished(true);
    SaveData::SetBool("ShowDailyReward", true);
    // Opening by itself uses up the ShowDailyReward flag, which is why the second build finds it
    // false and stays closed.
    Build(7, true);
    EXPECT_TRUE(canvas->gameObject().activeSelf());
    EXPECT_FALSE(SaveData::GetBool("ShowDailyReward"));
    Build(7, true);  // the next scene of the same start
    EXPECT_FALSE(canvas->gameObject().activeSelf());
}

}  // namespace
}  // namespace hf::test
