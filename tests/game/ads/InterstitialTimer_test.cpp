// The timed interstitial: one every period of play from the configured level, postponed by every
// advertisement the player has just seen.
#include <string>
#include <vector>

#include "game/ads/InterstitialTimer.h"
#include "game/framework/SaveData.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/SimulatedAdMediation.h"
#include "support/GameFixture.h"

namespace hf::test {
namespace {

// Configures the timed interstitial remotely, starts a timer in a test scene and records each
// interstitial the ad service displays. Tests that need other settings change them before they
// call Start.
class InterstitialTimerTest : public GameFixture {
protected:
    InterstitialTimerTest() {
        remote->Set("HasTimedIS", "1");
        remote->Set("TimedISCooldown", "60");
        remote->Set("IS_FirstLevel", "3");
        ads->interstitialDisplayed.Connect([this](const std::string& p) {
            shown.push_back(p);
            shownAt.push_back(engine->time().time);
        });
    }
    /// Empty once the timer has removed itself.
    Ref<InterstitialTimer> Start(int level) {
        // The level is stored before the timer exists, so the timer finds it from its first frame.
        SaveData::SetCurrentLevel(level);
        Ref<InterstitialTimer> timer;
        LoadTestScene([&](Scene&) { timer = GameObject::Create("Timer")->AddComponent<InterstitialTimer>(); });
        Run(1);
        return timer;
    }
    std::vector<std::string> shown;
    // Engine time of each entry in shown, at the same index.
    std::vector<double> shownAt;
};

TEST_F(InterstitialTimerTest, ShowsOneEveryPeriodFromTheFirstLevel) {
    Start(5);
    RunSeconds(59.5f);
    EXPECT_TRUE(shown.empty());
    // Brings play to 60.5 s, just past the configured period of 60.
    RunSeconds(1);
    ASSERT_EQ(shown, std::vector<std::string>{"IS_TimedInterstitial"});
    // Its own impression postpones the next by 10 s: it comes 70 s later.
    RunSeconds(68);
    EXPECT_EQ(shown.size(), 1u);
    // The run before this stopped at about 128.5 s, short of the 130 s at which the second is due.
    // Three more seconds pass it.
    RunSeconds(3);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(InterstitialTimerTest, AWatchedVideoPostponesTheNextByTenSeconds) {
    Ref<InterstitialTimer> timer = Start(5);
    RunSeconds(20);
    bool rewarded = false;
    ads->ShowRewarded("RV_Speed", [&](bool ok) { rewarded = ok; });
    RunSeconds(41);
    ASSERT_TRUE(rewarded);
    EXPECT_TRUE(shown.empty());
    // After 61 s of play the timer stands at 51, as the watched video took 10 s off. It needs
    // another 9 s to reach 60.
    EXPECT_NEAR(timer->time, 51, 0.1);
    RunSeconds(9.5f);
    EXPECT_EQ(shown.size(), 1u) << "at 70 s of play";
}

TEST_F(InterstitialTimerTest, NeverBelowLevelTwoOrTheFirstLevelButKeepsCounting) {
    // Each level meets a different limit: level 1 with a first level of 0 is stopped by the
    // minimum of two, and level 2 by the configured first level of 3.
    for (int level : {1, 2}) {
        remote->Set("IS_FirstLevel", level == 1 ? "0" : "3");
        shown.clear();
        Ref<InterstitialTimer> timer = Start(level);
        RunSeconds(61);
        EXPECT_TRUE(shown.empty()) << level;
        // After 61 s the counter is near 1, so it started over at 60 even though nothing was
        // shown.
        EXPECT_LT(timer->time, 2) << "the period restarted";
    }
}

TEST_F(InterstitialTimerTest, SwitchedOffRemotelyItRemovesItselfAndListensToNothing) {
    remote->Set("HasTimedIS", "0");
    Ref<InterstitialTimer> timer = Start(5);
    Run(2);
    EXPECT_FALSE(timer);
    // Listener counts, not events: a removed timer must not leave a connection behind on either
    // signal.
    EXPECT_EQ(ads->rewardGranted.size(), 0u);
    EXPECT_EQ(ads->interstitialDisplayed.size(), 1u) << "only the test's own listener";
}

TEST_F(InterstitialTimerTest, APeriodThatIsNotPositiveKeepsTheDefault) {
    remote->Set("TimedISCooldown", "0");
    Ref<InterstitialTimer> timer = Start(5);
    // The configured 0 is rejected in favour of 120 s. Taken literally, it would make an
    // interstitial due at once.
    EXPECT_FLOAT_EQ(timer->interstitialTime, 120);
    RunSeconds(5);
    EXPECT_TRUE(shown.empty());
}

TEST_F(InterstitialTimerTest, ItOutlivesSceneLoads) {
    Ref<InterstitialTimer> timer = Start(5);
    RunSeconds(30);
    LoadTestScene([](Scene&) {}, "Scenes/Other.scene");
    Run(1);
    ASSERT_TRUE(timer);
    // The time on both sides of the load adds up to 61 s. A timer that restarted with the scene
    // would stand at 31 and show nothing.
    RunSeconds(31);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace hf::test
