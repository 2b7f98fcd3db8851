/*
 * Plays simulated advertisements by feeding frame times to the mediation and watching callbacks,
 * signals and the state on screen. A request starts the advertisement at once, but its answer
 * comes from a later Update, exactly once. Rewards and impressions arrive through signals separate
 * from the callback, so the fixture collects each in its own list. One advertisement can be on
 * screen at a time, and the settings decide readiness, success and length. Further tests cover the
 * option parser and the saving of settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace hf {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        Log::SetStderr(false);
        ads.rewardGranted.Connect([this](const std::string& p) { rewards.push_back(p); });
        ads.interstitialDisplayed.Connect([this](const std::string& p) { impressions.push_back(p); });
    }
    ~AdsTest() override { Log::SetStderr(true); }

    // Time passes for the simulation through these calls alone. At the default step of 0.1
    // seconds, a one second video needs ten frames.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) ads.Update(dt);
    }
    // The returned callback writes into the fixture, so several requests can share one list and a
    // doubled answer shows up as an extra element.
    AdMediation::RewardedCallback Record() {
        return [this](bool success) { results.push_back(success); };
    }

    // Videos and interstitials last ten default frames, and an interstitial can be closed after
    // five.
    SimulatedAdMediation ads{SimulatedAdSettings{.videoSeconds = 1.0f, .interstitialSeconds = 1.0f,
                                                 .interstitialSkipSeconds = 0.5f}};
    std::vector<bool> results;
    std::vector<std::string> rewards, impressions;
};

TEST_F(AdsTest, RewardedVideoSucceedsAfterItsLengthAndGrantsOnce) {
    ASSERT_TRUE(ads.IsRewardedReady("RV_Revive"));
    ads.ShowRewarded("RV_Revive", Record());
    EXPECT_THAT(results, IsEmpty()) << "the answer must not come from inside the call";

    auto shown = ads.onScreen();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->placement, "RV_Revive");
    EXPECT_EQ(shown->kind, AdKind::Rewarded);
    EXPECT_FLOAT_EQ(shown->secondsLeft, 1.0f);
    EXPECT_FALSE(ads.IsRewardedReady("RV_Speed")) << "one advertisement at a time";

    // Nine frames leave a tenth of a second. The tolerance in the check below absorbs the rounding
    // of repeated float subtraction.
    Frames(9);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_NEAR(ads.onScreen()->secondsLeft, 0.1f, 1e-4);
    Frames(1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(rewards, ElementsAre("RV_Revive"));
    EXPECT_FALSE(ads.onScreen().has_value());

    // More frames after the end must bring neither a second answer nor a second reward.
    Frames(20);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(rewards, ElementsAre("RV_Revive"));
}

TEST_F(AdsTest, FailurePathsAnswerFalseOnceAndGrantNothing) {
    struct Case {
        const char* name;
        SimulatedAdSettings settings;
        bool closeEarly;
        int framesToAnswer;
    };
    // The last number is the frame that brings the answer, counted from the request or from the
    // early close. A refused or closed video answers on the next frame, while a failing one first
    // plays its full ten.
    const Case cases[] = {
        {"not ready", {.rewardedReady = false, .videoSeconds = 1.0f}, false, 1},
        {"video fails", {.rewardedSucceeds = false, .videoSeconds = 1.0f}, false, 10},
        {"closed early", {.videoSeconds = 1.0f}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases, so the lists are emptied first.
        results.clear();
        rewards.clear();
        ads.SetSettings(c.settings);
        ads.ShowRewarded("RV_Speed", Record());
        if (c.closeEarly) {
            Frames(3);
            EXPECT_TRUE(ads.CloseEarly());
            EXPECT_FALSE(ads.onScreen().has_value());
        }
        EXPECT_THAT(results, IsEmpty());
        // For a one-frame case this runs no frames at all, and the check after it repeats that
        // nothing was answered inside the call.
        Frames(c.framesToAnswer - 1);
        EXPECT_THAT(results, IsEmpty());
        Frames(1);
        EXPECT_THAT(results, ElementsAre(false));
        Frames(20);
        EXPECT_THAT(results, ElementsAre(false));
        EXPECT_THAT(rewards, IsEmpty());
    }
}

TEST_F(AdsTest, SecondRequestWhileAVideoPlaysIsRefused) {
    std::vector<bool> second;
    ads.ShowRewarded("RV_Revive", Record());
    ads.ShowRewarded("RV_Speed", [&](bool ok) { second.push_back(ok); });
    // The refusal arrives on the next frame, while the first video plays on undisturbed. Ten more
    // frames carry that one past its end.
    Frames(1);
    EXPECT_THAT(second, ElementsAre(false));
    EXPECT_EQ(ads.onScreen()->placement, "RV_Revive");
    Frames(10);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(rewards, ElementsAre("RV_Revive"));
}

TEST_F(AdsTest, NewVideoRequestedFromAResultCallbackPlaysInFull) {
    // The second request is made while the first answer is being delivered, so the finished video
    // must already have left the screen or the request would be refused.
    ads.ShowRewarded("RV_Revive", [&](bool) { ads.ShowRewarded("RV_Speed", Record()); });
    Frames(10);
    ASSERT_TRUE(ads.onScreen().has_value());
    EXPECT_EQ(ads.onScreen()->placement, "RV_Speed");
    // The new video gets no time from the frame that ended the old one: nine frames are still too
    // few and the tenth finishes it.
    Frames(9);
    EXPECT_THAT(results, IsEmpty());
    Frames(1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(rewards, ElementsAre("RV_Revive", "RV_Speed"));
}

TEST_F(AdsTest, InterstitialAnnouncesItsDisplayAndClosesOnlyAfterTheSkipTime) {
    std::vector<bool> done;
    ads.ShowInterstitial("IS_TimedInterstitial", [&](bool shown) { done.push_back(shown); });
    EXPECT_THAT(impressions, IsEmpty());
    // The impression is announced on the first frame, not inside the call that shows the
    // advertisement.
    Frames(1);
    EXPECT_THAT(impressions, ElementsAre("IS_TimedInterstitial"));
    EXPECT_FALSE(ads.onScreen()->canClose);
    // Only 0.1 of the required 0.5 seconds has passed, so closing is refused and the interstitial
    // stays. Four more frames reach the limit.
    EXPECT_FALSE(ads.CloseEarly());
    Frames(4);
    EXPECT_TRUE(ads.onScreen()->canClose);
    EXPECT_TRUE(ads.CloseEarly());
    Frames(1);
    // Closing after the skip time still answers true, because the callback reports that the
    // advertisement was shown, not that it ran to its end.
    EXPECT_THAT(done, ElementsAre(true));
    EXPECT_THAT(impressions, ElementsAre("IS_TimedInterstitial"));
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(AdsTest, InterstitialNotReadyShowsNothing) {
    ads.SetSettings({.interstitialReady = false});
    EXPECT_FALSE(ads.IsInterstitialReady("IS_TimedInterstitial"));
    std::vector<bool> done;
    ads.ShowInterstitial("IS_TimedInterstitial", [&](bool shown) { done.push_back(shown); });
    // An absent callback must be tolerated when the refusal is delivered on a later frame.
    ads.ShowInterstitial("IS_TimedInterstitial");  // no callback, as the game calls it
    EXPECT_FALSE(ads.onScreen().has_value());
    Frames(3);
    EXPECT_THAT(done, ElementsAre(false));
    EXPECT_THAT(impressions, IsEmpty());
}

TEST_F(AdsTest, ServicesUpdateDrivesTheAds) {
    Services services;
    auto owned = std::make_unique<SimulatedAdMediation>(SimulatedAdSettings{.videoSeconds = 0.5f});
    // The raw pointer is taken before ownership moves into the services, which keep the object
    // alive until the end of the test.
    auto* sim = owned.get();
    services.ads = std::move(owned);
    sim->ShowRewarded("RV_Speed", Record());
    // Five steps of 0.1 seconds cover the 0.5 second video, so the answer proves that each
    // services update passes its time on.
    for (int i = 0; i < 5; ++i) services.Update(0.1f);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST(SimulatedAdOption, ParsesKnownSettingsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Switches take 0, 1, true or false style values, and yes is refused. A length of zero is
    // valid, while negative, very large, empty and non-numeric lengths are not. The text nan needs
    // its own refusal, because it can parse as a number and compares false with both limits.
    const Case cases[] = {
        {"rewardedReady=0", true},       {"rewardedSucceeds=false", true}, {"interstitialReady=true", true},
        {"videoSeconds=0.5", true},      {"videoSeconds=0", true},         {"rewardedReady=yes", false},
        {"videoSeconds=-1", false},      {"videoSeconds=abc", false},      {"videoSeconds=", false},
        {"videoSeconds=601", false},     {"videoSeconds=nan", false},      {"volume=3", false},
        {"rewardedReady", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SimulatedAdSettings s;
        std::string error;
        EXPECT_EQ(ParseSimulatedAdOption(c.text, s, &error), c.ok);
        if (c.ok) {
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_THAT(error, ::testing::HasSubstr(c.text));
        }
    }
    SimulatedAdSettings s;
    ASSERT_TRUE(ParseSimulatedAdOption("rewardedSucceeds=0", s, nullptr));
    // Each call changes just the setting it names, so the earlier switch is still off afterwards.
    // The error pointer may be null.
    ASSERT_TRUE(ParseSimulatedAdOption("videoSeconds=0.25", s, nullptr));
    EXPECT_FALSE(s.rewardedSucceeds);
    EXPECT_FLOAT_EQ(s.videoSeconds, 0.25f);
}

TEST(SimulatedAdSettingsStore, KeptSettingsComeBackOnTheNextRun) {
    MemoryPreferenceStore store;
    {
        SimulatedAdMediation first({}, &store);
        first.SetSettings({.rewardedReady = false, .videoSeconds = 7});
        // Saving is a separate step after changing the settings. The second object is given
        // default settings, and the stored ones must override them.
        first.SaveSettings();
    }
    SimulatedAdMediation second({}, &store);
    EXPECT_FALSE(second.settings().rewardedReady);
    EXPECT_FLOAT_EQ(second.settings().videoSeconds, 7);
    EXPECT_FALSE(second.IsRewardedReady("RV_Revive"));
}

}  // namespace
}  // namespace hf
