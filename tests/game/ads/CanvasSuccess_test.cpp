// The level-success screen: the reward of the level band, multiplied by the area under the arrow
// when the video is watched, paid exactly once and committed at the moment of the payout.
#include "game/ads/WinLoopKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace winloop {
namespace {

// The cases sit on the edges of the bands: up to 5 pays 200 and 50, 6 to 10 pays 250 and 100, from
// 11 on 300 and 150. A boss level doubles the money and leaves the resource as it is.
TEST(SuccessReward, LevelBandsAndBossLevels) {
    struct Case {
        int level;
        bool boss;
        int money, resource;
    } cases[] = {{1, false, 200, 50},  {5, true, 400, 50},    {6, false, 250, 100},
                 {10, true, 500, 100}, {11, false, 300, 150}, {40, true, 600, 150}};
    for (const Case& c : cases) {
        auto r = CanvasSuccess::RewardFor(c.level, c.boss);
        EXPECT_EQ(r.money, c.money) << c.level;
        EXPECT_EQ(r.resource, c.resource) << c.level;
    }
}

class SuccessTest : public WinLoopFixture {
protected:
    std::string MoneyText() { return screen->moneyText->text; }
    std::string ResourceText() { return screen->resourcesText->text; }
};

// Level 3 is worth 200 and 50, so a watched video under the 3x area pays 600 and 150 and a failed
// one pays the plain amounts. The boss on level 12 pays 300 * 2 = 600 and 150 on a decline,
// although the arrow also stands on 3.
TEST_F(SuccessTest, PaysByTheArrowWhenTheVideoIsWatchedAndPlainOtherwise) {
    struct Case {
        const char* what;
        bool claim, videoSucceeds;
        int level;
        bool boss;
        float money;
        int resource;
    } cases[] = {
        {"claimed, watched", true, true, 3, false, 600, 150},
        {"claimed, video failed", true, false, 3, false, 200, 50},
        {"declined on a boss level", false, true, 12, true, 600, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balances live in SaveData and would add up from case to case, so each case starts
        // from zero.
        SaveData::SetMoney(0);
        SaveData::SetResource(0);
        SetAds(true, c.videoSucceeds);
        ShowSuccess(c.level, c.boss);
        PutArrowOn(3);
        if (c.claim) {
            screen->ClaimButtonClicked();
        } else {
            screen->NoThanksButtonClicked();
        }
        RunSeconds(0.6f);
        EXPECT_FLOAT_EQ(SaveData::Money(), c.money);
        EXPECT_EQ(SaveData::Resource(), c.resource);
        EXPECT_EQ(MoneyText(), std::to_string(int(c.money)));
        EXPECT_EQ(ResourceText(), std::to_string(c.resource));
        // Gives the flying pieces time to arrive. The balance must not move again, because it was
        // credited in full at the answer.
        RunSeconds(2.5f);
        EXPECT_FLOAT_EQ(SaveData::Money(), c.money) << "the pieces only show what was paid";
    }
}

// One showing pays once, whichever buttons follow: level 3 under the 2x area gives 200 * 2 = 400,
// and a second payment of either kind would raise it.
TEST_F(SuccessTest, DoubleTapsDoubleAnswersAndALateDeclinePayOnce) {
    ShowSuccess(3);
    SaveData::SetMoney(0);
    PutArrowOn(2);
    screen->ClaimButtonClicked();
    screen->ClaimButtonClicked();
    screen->NoThanksButtonClicked();
    RunSeconds(0.6f);
    // Calls the video's answer handler directly, as if the advertisement had reported twice, then
    // declines after the payout.
    screen->OnRewarded(true);  // a second answer
    screen->NoThanksButtonClicked();
    EXPECT_FLOAT_EQ(SaveData::Money(), 400);
}

// Starting from 10, level 1 under the 5x area adds 200 * 5 for 1010. The resource adds 50 * 5 =
// 250 to a balance of 34 that the test does not set itself.
TEST_F(SuccessTest, ThePayoutIsInTheStoreAtTheMomentOfTheAnswer) {
    SaveData::SetMoney(10);
    ShowSuccess(1);
    PutArrowOn(5);
    screen->ClaimButtonClicked();
    RunSeconds(0.6f);
    // What a restart would read back: the preference store itself, not a counter on screen.
    EXPECT_FLOAT_EQ(SaveData::Store().GetFloat("money"), 1010);
    EXPECT_EQ(SaveData::Store().GetInt("resource"), 34 + 250);
}

// The counter returns to 0 only when the setting is on and the video succeeds. With either one
// missing it stays at 5.
TEST_F(SuccessTest, AWatchedVideoResetsTheDeclineCounterWhenConfigured) {
    struct Case {
        int reset;
        bool succeeds;
        int after;
    } cases[] = {{1, true, 0}, {0, true, 5}, {1, false, 5}};
    for (const Case& c : cases) {
        SetRemote("IS_ResetFreqOnRewarded", c.reset);
        SetAds(true, c.succeeds);
        SaveData::SetAdFrequency(5);
        ShowSuccess(4);
        screen->ClaimButtonClicked();
        RunSeconds(0.6f);
        EXPECT_EQ(SaveData::AdFrequency(), c.after) << c.reset << " " << c.succeeds;
    }
}

TEST_F(SuccessTest, TheProgressPanelFollowsTwoSecondsAfterThePayout) {
    ShowSuccess(1);
    EXPECT_FLOAT_EQ(screen->noThanksButton->transform().localScale().x, 0);
    RunSeconds(1.4f);
    EXPECT_FLOAT_EQ(screen->noThanksButton->transform().localScale().x, 1) << "the decline grows in after 1 s";
    screen->NoThanksButtonClicked();
    // Two checks bracket the two seconds: at 1.9 s after the decline the reward panel is still up,
    // and at 2.1 s the progress panel has replaced it.
    RunSeconds(1.9f);
    EXPECT_TRUE(screen->wheelOfFortunePanel->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(screen->wheelOfFortunePanel->activeSelf());
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
}

TEST_F(SuccessTest, TheSweepLightsTheAreaUnderTheArrowAndShowsItsAmounts) {
    ShowSuccess(7);
    for (int frame = 0; frame < 80; ++frame) {
        Run(1);
        const auto* area = screen->GetCurrentArea();
        // Asserted rather than expected, because the lines below dereference the area.
        ASSERT_NE(area, nullptr) << "the areas cover the whole sweep";
        float x = screen->multiplierArrow->anchoredPosition.x;
        // The arrow travels between -450 and 450, and the extra 0.01 allows for float rounding at
        // the ends.
        ASSERT_GE(x, -450.01f);
        ASSERT_LE(x, 450.01f);
        EXPECT_EQ(screen->multiplier, area->multiplier);
        // Level 7 has a base of 250, so the text reads 750 while the arrow is over a 3x area.
        EXPECT_EQ(MoneyText(), std::to_string(250 * area->multiplier));
        EXPECT_EQ(area->image->color, area->activeColor);
        // Areas are told apart by address, since two of them may share a multiplier. The loop
        // variable has to be a reference for that, as a copy would never match.
        for (auto& other : screen->multiplierAreas)
            if (&other != area) {
                EXPECT_EQ(other.image->color, other.disabledColor);
            }
    }
}

TEST_F(SuccessTest, NoVideoReadyLeavesTheClaimButtonUnusable) {
    // The first argument says whether a rewarded video is ready. It is set before the screen is
    // shown, which is when the button's state matters here.
    SetAds(false, true);
    ShowSuccess(1);
    EXPECT_FALSE(screen->claimButton->interactable);
}

TEST_F(SuccessTest, ASceneChangeDuringTheVideoPaysNothingLater) {
    SaveData::SetMoney(0);
    ShowSuccess(1);
    screen->ClaimButtonClicked();
    // Replaces the scene while the video is still running, so its answer arrives when the success
    // screen is gone. No payment may follow from it.
    LoadTestScene([](hf::Scene&) {}, "Scenes/Other.scene");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(SaveData::Money(), 0);
}

}  // namespace
}  // namespace winloop
