// The item unlock progress panel: the next locked skin fills by a fixed step per win, a video adds
// to it or makes the skin owned, a decline only unlocks it, and declines pace the counted
// interstitial. Every path continues to the village once.
#include "game/ads/InterstitialPacing.h"
#include "game/ads/WinLoopKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace winloop {
namespace {

// Drives the panel through the kit's ShowPanel. The stored progress belongs to SaveData, so it
// carries over from one showing to the next within a test.
class ProgressTest : public WinLoopFixture {
protected:
    /// One won level's showing, declined at the end; returns the percentage it showed.
    int WinAndDecline() {
        ShowPanel();
        RunSeconds(2.5f);
        int shown = panel->percentage;
        panel->NoThanksButtonClicked();
        RunSeconds(3);
        return shown;
    }
    std::string Text() { return panel->percentageText->text; }
};

// The argument is the progress so far. The step is 34 at 0 and still 34 at 79, where it overshoots
// to 113. At 84 it is what is missing to 100, and past 100 that same difference turns negative:
// 100 - 102 = -2.
TEST(ProgressStep, FixedStepsUpToFull) {
    EXPECT_EQ(ProgressPanelController::GetRandomPercentage(0), 34);
    EXPECT_EQ(ProgressPanelController::GetRandomPercentage(79), 34);
    EXPECT_EQ(ProgressPanelController::GetRandomPercentage(84), 16);
    EXPECT_EQ(ProgressPanelController::GetRandomPercentage(102), -2);
}

TEST_F(ProgressTest, AFreshInstallFillsTheFirstLockedSkinOverThreeWins) {
    // Points into the store item's own string, which stays in place while the wins below fill this
    // same skin.
    const char* first = Store().CurrentLockedItem(StoreItemType::Skin)->itemKey.c_str();
    // The stored progress is not capped while the text is: the third win takes 68 to 102 and the
    // panel reads 100%. That is also where the claim button replaces the offer of extra progress.
    struct Step {
        int stored;
        const char* text;
        bool claimShown;
    } steps[] = {{34, "34%", false}, {68, "68%", false}, {102, "100%", true}};
    for (const Step& step : steps) {
        ShowPanel();
        RunSeconds(1);
        EXPECT_EQ(Progress(), step.stored);
        EXPECT_EQ(Text(), step.text);
        EXPECT_EQ(panel->claimButton->gameObject().activeSelf(), step.claimShown);
        EXPECT_EQ(panel->rewardedButton->gameObject().activeSelf(), !step.claimShown);
        if (!step.claimShown) {
            EXPECT_EQ(panel->offerPercentageText->text, "GET + %50");
        }
        EXPECT_EQ(panel->Item()->itemKey, first);
        // Leaves the full panel unanswered, because a decline at this point would unlock the skin.
        if (step.claimShown) break;
        RunSeconds(1.5f);
        panel->NoThanksButtonClicked();
    }
}

// The win gives 34 and the video 50, so both the panel and the store read 84. The next win adds
// the missing 16 rather than 34.
TEST_F(ProgressTest, TheExtraVideoAddsFiftyAndContinuesAfterASecondAndAHalf) {
    ShowPanel();
    const int level = SaveData::CurrentLevel();
    panel->RewardedButtonClicked();
    panel->RewardedButtonClicked();  // pressed twice: one video, one bonus
    RunSeconds(0.6f);
    EXPECT_EQ(panel->percentage, 84);
    EXPECT_EQ(Progress(), 84);
    // Now 1.9 s after the tap, and the panel has not continued yet. The video ended within the
    // first 0.6 s, so a pause of 1.5 s runs out by 2.1 s, before the check at 2.2 s.
    RunSeconds(1.3f);
    EXPECT_FALSE(success->Clicked());
    RunSeconds(0.3f);
    EXPECT_TRUE(success->Clicked());
    EXPECT_EQ(SaveData::CurrentLevel(), level + 1);
    ShowPanel();
    EXPECT_EQ(panel->percentage, 100) << "the next win completes it";
}

TEST_F(ProgressTest, DecliningAtFullUnlocksTheSkinAndClaimingOwnsIt) {
    struct Case {
        bool claim;
        StoreItemState state;
    } cases[] = {{false, StoreItemState::Unlocked}, {true, StoreItemState::Bought}};
    // Both cases run on the same store: the first one unlocks its skin, so the second works on the
    // next locked one.
    for (const Case& c : cases) {
        // One win short of full, since the step of 34 takes 68 to 102.
        SaveData::SetInt(ProgressPanelController::kProgressKey, 68);
        ShowPanel();
        // Copied as a string because the key is still needed after the unlock, when another skin
        // has become the current one.
        const std::string key = panel->Item()->itemKey;
        RunSeconds(2.5f);
        if (c.claim) {
            panel->ClaimButtonClicked();
            RunSeconds(0.6f);
        } else {
            panel->NoThanksButtonClicked();
        }
        EXPECT_EQ(StateOf(key.c_str()), c.state) << key;
        // Read directly after the unlock. If the progress were cleared later, a restart in between
        // would keep it for the next skin.
        EXPECT_EQ(Progress(), 0) << "spent with the unlock, in the same step";
        EXPECT_FALSE(success->Clicked()) << "the store button plays first";
        RunSeconds(3.2f);
        EXPECT_TRUE(success->Clicked());
        EXPECT_NE(Store().CurrentLockedItem(StoreItemType::Skin)->itemKey, key) << "the next skin takes its place";
    }
}

// The failed claim must neither change the skin nor continue the game, and it must leave the panel
// open for an answer. The decline afterwards unlocks the skin as it would have without the
// attempt.
TEST_F(ProgressTest, AFailedVideoChangesNothingAndTheDeclineStillWorks) {
    SetAds(true, false);
    SaveData::SetInt(ProgressPanelController::kProgressKey, 68);
    ShowPanel();
    const std::string key = panel->Item()->itemKey;
    panel->ClaimButtonClicked();
    RunSeconds(0.6f);
    EXPECT_EQ(StateOf(key.c_str()), StoreItemState::Locked);
    EXPECT_FALSE(success->Clicked());
    RunSeconds(2);
    panel->NoThanksButtonClicked();
    EXPECT_EQ(StateOf(key.c_str()), StoreItemState::Unlocked);
}

TEST_F(ProgressTest, WithoutVideosTheVideoButtonsDoNothing) {
    SetAds(false, true);
    ShowPanel();
    EXPECT_FALSE(panel->rewardedButton->interactable);
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse.
    // The percentage stays at the 34 of this win and the panel does not become busy.
    panel->RewardedButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(panel->percentage, 34);
    EXPECT_FALSE(panel->Busy());
}

TEST_F(ProgressTest, WithNoLockedSkinLeftThePanelNeverShowsAndTheGameGoesOn) {
    // UnlockItem does the work in the condition and returns false once no skin is left to unlock,
    // so the body is empty.
    while (Store().UnlockItem(StoreItemType::Skin, StoreItemState::Unlocked)) {
    }
    const int level = SaveData::CurrentLevel();
    ShowPanel();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(success->Clicked());
    EXPECT_EQ(SaveData::CurrentLevel(), level + 1);
    // With no skin to fill, the win must not store any progress.
    EXPECT_FALSE(SaveData::HasKey(ProgressPanelController::kProgressKey));
}

// ---- the counted interstitial on declines

TEST_F(ProgressTest, DeclinesCountUpToTheFrequencyThenShowAnInterstitial) {
    SaveData::SetCurrentLevel(3);
    SetRemote("IS_Frequency", 2);
    std::vector<std::string> shown;
    ads->interstitialDisplayed.Connect([&](const std::string& p) { shown.push_back(p); });
    std::vector<int> counter;
    for (int i = 0; i < 3; ++i) {
        SaveData::Store().DeleteKey(ProgressPanelController::kProgressKey);  // each decline below 100%
        ShowPanel(3);
        RunSeconds(2.5f);
        panel->NoThanksButtonClicked();
        // Read right after the decline, so the list holds what that decline did to the counter.
        counter.push_back(SaveData::AdFrequency());
        RunSeconds(3);
    }
    // With a frequency of 2, the first two declines only count. The third finds the counter at 2,
    // shows the interstitial and sets it back to 0.
    EXPECT_EQ(counter, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(shown, std::vector<std::string>{"IS_ItemExtraPercentage_NoThanks"});
}

// The counter is compared with the frequency before it is raised: 1 against 2 counts on to 2,
// while 2 against 2 shows one and resets. When none is ready the counter goes on to 3, which is
// still at or above the frequency, so the next decline tries again.
TEST_F(ProgressTest, CountedInterstitialPacing) {
    struct Case {
        const char* what;
        int level, firstLevel, frequency, counter;
        bool ready;
        bool shown;
        int counterAfter;
    } cases[] = {
        {"below the first level: neither shows nor counts", 2, 3, 0, 0, true, false, 0},
        {"frequency 0: every decline shows one", 3, 3, 0, 0, true, true, 0},
        {"not yet at the frequency", 5, 3, 2, 1, true, false, 2},
        {"at the frequency", 5, 3, 2, 2, true, true, 0},
        {"none ready: counts and tries again next time", 5, 3, 2, 2, false, false, 3},
    };
    for (const Case& c : cases) {
        SaveData::SetCurrentLevel(c.level);
        SaveData::SetAdFrequency(c.counter);
        SetRemote("IS_FirstLevel", c.firstLevel);
        SetRemote("IS_Frequency", c.frequency);
        // The third argument is the readiness of interstitials, separate from the rewarded videos
        // in the first two.
        SetAds(true, true, c.ready);
        EXPECT_EQ(InterstitialPacing::CountDecline("IS_ClaimProgressedItem_NoThanks"), c.shown) << c.what;
        EXPECT_EQ(SaveData::AdFrequency(), c.counterAfter) << c.what;
        RunSeconds(2.5f);  // the interstitial shown, if any, ends
    }
}

}  // namespace
}  // namespace winloop
