/*
 * Checks the revive and refill panels, built by hand over the battle kit's field, against the
 * player's base. Damage to the base leads to the offers, the panels open on them, and a click runs
 * a simulated video whose reward is a revive or a full bar. Load has to run first in a test, since
 * it fills the references the rest relies on.
 */
#include "game/ads/RV_RefillHealth.h"
#include "game/ads/RV_RevivePanel.h"
#include "game/battle/BattleKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace battletest {
namespace {

class RevivePanelTest : public BattleFixture {
protected:
    hf::Ref<RV_RevivePanel> revive;
    hf::Ref<RV_RefillHealth> refill;

    // The kit registers the offers before it calls this lambda, so FindOffer can look them up.
    // BuildField comes before the refill panel, which borrows the base's health bar. Each
    // component sits on an active parent and its panel on a hidden child, so hiding the panel does
    // not switch the component off.
    void Load() {
        LoadBattle([this] {
            BuildField();
            auto* r = hf::GameObject::Create("RevivePanel")->AddComponent<RV_RevivePanel>();
            r->reviveOffer = OfferManager::Instance().FindOffer("RV_Revive");
            r->revivePanel = hf::GameObject::Create("Panel", &r->gameObject());
            r->revivePanel->SetActive(false);
            r->claimButton = r->revivePanel->AddComponent<hf::Button>();
            revive = r;

            auto* h = hf::GameObject::Create("RefillPanel")->AddComponent<RV_RefillHealth>();
            h->refillOffer = OfferManager::Instance().FindOffer("RV_RefillHealth");
            h->panel = hf::GameObject::Create("Panel", &h->gameObject());
            h->panel->SetActive(false);
            h->healthBar = playerBase->healthBar;
            h->offerTime = 5;
            h->offerBar = h->panel->AddComponent<hf::Slider>();
            refill = h;
        });
    }
    // Takes all 25 health at once, then waits 2.3 s, because the base brings its outcome, revive
    // offer or loss, about 2.25 s after it dies.
    void KillPlayerBase() {
        playerBase->TakeDamage(25);
        RunSeconds(2.3f);
    }
};

TEST_F(RevivePanelTest, DeadBaseShowsTheReviveOfferAndPutsItOnCooldown) {
    Load();
    KillPlayerBase();
    EXPECT_TRUE(revive->revivePanel->activeSelf());
    EXPECT_TRUE(revive->claimButton->interactable);
    EXPECT_TRUE(OfferManager::Instance().HasCooldown("RV_Revive"));
}

TEST_F(RevivePanelTest, WatchedVideoRevivesTheBase) {
    Load();
    KillPlayerBase();
    revive->OnRevive();
    RunSeconds(0.7f);
    EXPECT_FALSE(revive->revivePanel->activeSelf());
    EXPECT_EQ(events->Count("OnRevive"), 1);
    EXPECT_FALSE(playerBase->IsDead());
    EXPECT_FLOAT_EQ(playerBase->healthBar->Value(), 25);
    EXPECT_EQ(events->Count("OnGameFailed"), 0);
}

TEST_F(RevivePanelTest, FailedVideoLeavesThePanelOpenAndDeclineLosesOnce) {
    Load();
    SetAds(true, false);
    KillPlayerBase();
    revive->OnRevive();
    RunSeconds(0.7f);
    EXPECT_TRUE(revive->revivePanel->activeSelf());
    EXPECT_EQ(events->Count("OnRevive"), 0);
    revive->OnClick();
    // The first click has closed the panel and lost the level; a repeated one must not raise a
    // second loss.
    revive->OnClick();
    EXPECT_FALSE(revive->revivePanel->activeSelf());
    EXPECT_EQ(events->Count("OnGameFailed"), 1);
    EXPECT_TRUE(playerBase->IsDead());
}

TEST_F(RevivePanelTest, NoVideoReadyMeansAWatchButtonThatDoesNothing) {
    Load();
    SetAds(false, true);
    KillPlayerBase();
    EXPECT_FALSE(revive->claimButton->interactable);
    // Called directly, since a button that is not interactable would not show what the handler
    // itself does with no video ready.
    revive->OnRevive();
    RunSeconds(1);
    EXPECT_TRUE(revive->revivePanel->activeSelf());
    EXPECT_EQ(ads->onScreen(), std::nullopt);
}

TEST_F(RevivePanelTest, ASecondDeathWithinTheCooldownLosesTheLevel) {
    Load();
    KillPlayerBase();
    revive->OnRevive();
    RunSeconds(0.7f);
    ASSERT_FALSE(playerBase->IsDead());
    KillPlayerBase();
    EXPECT_EQ(events->Count("OnGameFailed"), 1);
    EXPECT_FALSE(revive->revivePanel->activeSelf());
}

TEST_F(RevivePanelTest, RefillOfferCountsDownAndHidesItself) {
    Load();
    // 25 - 15 leaves 10, or 0.4 of the bar, below the half at which the base asks for the refill
    // offer.
    playerBase->TakeDamage(15);
    ASSERT_TRUE(refill->panel->activeSelf());
    EXPECT_TRUE(OfferManager::Instance().HasCooldown("RV_RefillHealth"));
    // Half of the 5 s offerTime, so the bar stands near 0.5; the 2.6 s that follow bring the total
    // to 5.1 s, just past the end.
    RunSeconds(2.5f);
    EXPECT_NEAR(refill->offerBar->value(), 0.5f, 0.02f);
    RunSeconds(2.6f);
    EXPECT_FALSE(refill->panel->activeSelf());
    playerBase->TakeDamage(1);
    EXPECT_FALSE(refill->panel->activeSelf()) << "on cooldown";
}

TEST_F(RevivePanelTest, WatchedRefillFillsTheBasesBar) {
    Load();
    playerBase->TakeDamage(15);
    refill->OnClick();
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(playerBase->healthBar->Value(), 25);
    EXPECT_FALSE(refill->panel->activeSelf());
    // 25 - 20 leaves 5. Had the video refilled only the bar, the 10 health left before it would
    // not have survived this.
    playerBase->TakeDamage(20);
    EXPECT_FALSE(playerBase->IsDead()) << "the refill counts as health";
}

TEST_F(RevivePanelTest, TheRefillOfferLeavesAsTheBaseFalls) {
    Load();
    playerBase->TakeDamage(15);
    ASSERT_TRUE(refill->panel->activeSelf());
    playerBase->TakeDamage(25);
    RunSeconds(0.1f);
    EXPECT_FALSE(refill->panel->activeSelf()) << "under the revive offer, a refill would heal nothing";
    refill->OnClick();
    RunSeconds(0.7f);
    EXPECT_LE(playerBase->healthBar->Value(), 0);
    EXPECT_TRUE(playerBase->IsDead());
}

// The refill video plays while the base falls: it must not "heal" a dead base, and the revive
// panel that opened meanwhile offers its video as soon as one is ready.
TEST_F(RevivePanelTest, ARefillEndingOnAFallenBaseLeavesItToTheReviveOffer) {
    Load();
    playerBase->TakeDamage(15);
    refill->OnClick();
    KillPlayerBase();
    ASSERT_TRUE(revive->revivePanel->activeSelf());
    RunSeconds(0.7f);
    EXPECT_LE(playerBase->healthBar->Value(), 0);
    EXPECT_TRUE(playerBase->IsDead());
    EXPECT_TRUE(revive->claimButton->interactable);
    revive->OnRevive();
    RunSeconds(0.7f);
    EXPECT_FALSE(playerBase->IsDead());
}

}  // namespace
}  // namespace battletest
