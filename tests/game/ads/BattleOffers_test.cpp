// The rewarded-video offers of a battle as the battle scene builds them: the side offers, the
// extra-egg card, the rewarded egg slot, the configurable event listener, and the one offer
// manager whose cooldowns outlive a retry.
#include <string>

#include "content/BuildList.h"
#include "game/ads/RVEventListener.h"
#include "game/ads/RV_Coin.h"
#include "game/ads/RV_EggPanel.h"
#include "game/ads/RV_EggSlot.h"
#include "game/ads/RV_RandomEgg.h"
#include "game/ads/RV_Speed.h"
#include "game/ads/WinLoopKit.h"
#include "game/board/Placeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/SlotSpawner.h"
#include "game/board/Speeder.h"
#include "content/prefabs/Prefabs.h"
#include "game/framework/EventManager.h"
#include "game/meta/OfferManager.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace winloop {
namespace {

using ZarnokGame::EventSystem::EventManager;

// Plays the offers in real level scenes: a test opens a level, brings up an offer through
// OfferManager or SlotManager, taps it with `OnClick`, runs the game on, and then reads the result
// from the income multiplier, the speed, the board or the cooldowns. `OpenLevel` comes first,
// because the managers and offer objects are looked up in the running game. Most taps are followed
// by 0.6 seconds, within which the video has ended and its outcome has been applied.
class BattleOffersTest : public WinLoopFixture {
protected:
    // Needed before `OpenLevel`, which loads scenes by their index in this list.
    BattleOffersTest() { engine->SetBuildList(content::BuildList()); }
    void OpenLevel(const char* level = "Level_1") {
        // Passing through the first scene means a second call leaves the level and enters it
        // afresh, which the retry test and the egg slot cases rely on.
        engine->LoadSceneNow(0);
        engine->LoadSceneNow(engine->BuildIndexOf(level));
        Run(2);
    }
    template <class T>
    T* Find(const char* name) {
        hf::GameObject* go = engine->FindObjectByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    hf::GameObject* FindInactive(const char* name) {
        // Hidden offers are switched off, so the search includes inactive objects; it finds active
        // ones as well. Only objects with an RV component are considered, and the result is null
        // when none has the name.
        for (RV* rv : engine->FindObjectsOfType<RV>(true))
            if (rv->gameObject().name() == name) return &rv->gameObject();
        return nullptr;
    }
    /// Every free slot of the board filled with an egg.
    void FillBoard() {
        // Slots that are gone, taken, locked or switched off are passed over, so a full board here
        // means no slot is left that could take an egg.
        for (auto& ref : SlotManager::Instance().slots)
            if (Slot* s = ref.get(); s && s->IsAvailable() && s->Unlocked() && s->isActiveAndEnabled())
                s->Fill(hf::Instantiate(content::EggPrefab(0), s->anchor().position()));
    }
    // Counts occupied slots, locked ones included; an egg that sits in no slot is not counted.
    int Eggs() {
        int n = 0;
        for (auto& ref : SlotManager::Instance().slots)
            if (Slot* s = ref.get(); s && s->active) ++n;
        return n;
    }
};

TEST_F(BattleOffersTest, TheCoinOfferDoublesIncomeForItsUseTimeThenEnds) {
    OpenLevel();
    auto& offers = OfferManager::Instance();
    OfferSO* coin = offers.FindOffer("RV_Coin");
    // Fixes the use time before the offer is shown, so the waits below hold whatever the data file
    // says.
    coin->useTime = 30;
    offers.ShowOffer("RV_Coin");
    Run(1);
    hf::GameObject* go = FindInactive("CoinOffer");
    ASSERT_TRUE(go && go->activeSelf()) << "the side renderer pops it in";
    auto* rv = go->GetComponent<RV_Coin>();
    rv->OnClick();
    // A double tap must count once: the multiplier is expected to be 2, not 4.
    rv->OnClick();
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(SaveData::IncomeMultiplier, 2);
    EXPECT_FALSE(rv->button->interactable) << "in use";
    EXPECT_TRUE(go->activeSelf());
    // The use time starts somewhere within the first 0.6 seconds, so it ends between 30 and 30.6.
    // At 0.6 + 29 = 29.6 the offer must still run, and at 30.6 it must be over.
    RunSeconds(29);
    EXPECT_FLOAT_EQ(SaveData::IncomeMultiplier, 2);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(SaveData::IncomeMultiplier, 1);
    EXPECT_FALSE(go->activeSelf());
    // The button has to work again, or the offer could not be taken the next time it is shown.
    EXPECT_TRUE(rv->button->interactable);
}

TEST_F(BattleOffersTest, ASideOfferHidesWhenItsTimeRunsOutAndARestartCountsFromFull) {
    OpenLevel();
    auto& offers = OfferManager::Instance();
    OfferSO* speed = offers.FindOffer("RV_Speed");
    offers.ShowOffer("RV_Speed");
    Run(1);
    auto* rv = FindInactive("SpeedOffer")->GetComponent<RV_Speed>();
    RunSeconds(speed->offerTime * 0.5f);
    // The fill runs from 1 down to 0 over the offer time. The tolerance absorbs the time that
    // passed in `Run(1)`.
    EXPECT_NEAR(rv->counterFill->fillAmount(), 0.5f, 0.05f);
    // Restarts while the first count is half done. Had it carried on from there, the fill would
    // stay near 0.5 and the offer would hide too early.
    rv->StartOfferCounter();
    Run(1);
    EXPECT_GT(rv->counterFill->fillAmount(), 0.95f);
    RunSeconds(speed->offerTime + 0.1f);
    EXPECT_FALSE(rv->gameObject().activeSelf());
}

TEST_F(BattleOffersTest, TheSpeedOfferBoostsTheBattle) {
    OpenLevel();
    OfferManager::Instance().ShowOffer("RV_Speed");
    Run(1);
    FindInactive("SpeedOffer")->GetComponent<RV_Speed>()->OnClick();
    RunSeconds(0.6f);
    EXPECT_TRUE(Speeder::Instance().boostModeActive);
    EXPECT_FLOAT_EQ(Speeder::Speed(), 3);
}

TEST_F(BattleOffersTest, TheRandomEggNeedsAFreeSlotAndPutsOneEggThere) {
    OpenLevel();
    OfferManager::Instance().ShowOffer("RV_RandomEgg");
    Run(1);
    auto* rv = FindInactive("RandomEggOffer")->GetComponent<RV_RandomEgg>();
    FillBoard();
    const int full = Eggs();
    rv->OnClick();
    // Checked straight after the tap, before any time passes, so a video that was requested and
    // quickly finished cannot go unnoticed.
    EXPECT_FALSE(rv->WaitingForVideo()) << "a full board asks for no video";
    RunSeconds(0.6f);
    EXPECT_EQ(Eggs(), full);

    for (auto& ref : SlotManager::Instance().slots)
        if (Slot* s = ref.get(); s && s->active && s->GetComponent<SlotSpawner>()) {
            // The egg is reached through `s->active`, so it is destroyed before the slot is
            // cleared. Stopping after one slot leaves full - 1 eggs, and the reward must bring the
            // count back to exactly full.
            engine->Destroy(&s->active->gameObject());
            s->Clear();
            break;
        }
    rv->OnClick();
    RunSeconds(0.6f);
    EXPECT_EQ(Eggs(), full);
    EXPECT_FALSE(rv->gameObject().activeSelf());
}

TEST_F(BattleOffersTest, TheRewardedEggSlotKeepsTheEggOnlyForAWatchedVideo) {
    struct Case {
        const char* what;
        bool tap, succeeds, kept;
    } cases[] = {{"watched", true, true, true}, {"failed", true, false, false}, {"timed out", false, true, false}};
    // In the timed-out case the video would succeed, so only the missing tap can cost the egg. The
    // ad result is set before the level is opened anew for each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetAds(true, c.succeeds);
        OpenLevel();
        SlotManager::Instance().SpawnRewardedEggSlot();
        Run(1);
        auto* offer = engine->FindObjectOfType<RV_EggSlot>();
        ASSERT_NE(offer, nullptr);
        // Slot and egg are taken from the offer now because the overlay is gone by the time they
        // are checked. As a Ref, `egg` turns false once the egg is destroyed.
        hf::Ref<Slot> slot = offer->slot;
        hf::Ref<Placeable> egg = slot->active;
        ASSERT_TRUE(egg);
        EXPECT_FALSE(slot->Unlocked());
        if (c.tap) {
            offer->OnClick();
            RunSeconds(0.6f);
        } else {
            RunSeconds(offer->offerTime + 0.2f);
        }
        Run(2);
        EXPECT_FALSE(engine->FindObjectOfType<RV_EggSlot>()) << "the overlay goes";
        // The slot opens in all three cases; only the egg depends on the video.
        EXPECT_TRUE(slot->Unlocked());
        EXPECT_EQ(bool(egg), c.kept);
        EXPECT_EQ(bool(slot->active), c.kept);
        if (c.kept) {
            EXPECT_TRUE(egg->GetComponent<hf::Collider>()->enabled());
        }
    }
}

TEST_F(BattleOffersTest, TheExtraEggCardGivesTheHighestEggOncePerCooldown) {
    // Set before the level opens, so the card finds 2 as the highest level.
    SaveData::SetMaxEggLevel(2);
    OpenLevel();
    auto* card = FindInactive("EggPanel")->GetComponent<RV_EggPanel>();
    ASSERT_TRUE(card->gameObject().activeInHierarchy());
    const int before = Eggs();
    card->OnClick();
    // The second tap must not earn a second egg, hence before + 1 below.
    card->OnClick();
    RunSeconds(0.6f);
    EXPECT_EQ(Eggs(), before + 1);
    EXPECT_FALSE(card->gameObject().activeSelf());
    bool level2 = false;
    for (auto& ref : SlotManager::Instance().slots)
        if (Slot* s = ref.get(); s && s->active) level2 |= s->active->level == 2;
    EXPECT_TRUE(level2);
    EXPECT_TRUE(OfferManager::Instance().HasCooldown("RV_OneMoreEgg"));
}

TEST_F(BattleOffersTest, CooldownsOutliveARetryOfTheLevel) {
    OpenLevel();
    OfferManager* manager = &OfferManager::Instance();
    manager->SetCooldown("RV_Revive");
    OpenLevel();
    // The same address alone could be a new manager in reused memory; the surviving cooldown shows
    // that its state was kept.
    EXPECT_EQ(&OfferManager::Instance(), manager) << "one manager for the launch";
    EXPECT_TRUE(OfferManager::Instance().HasCooldown("RV_Revive"));
}

TEST_F(BattleOffersTest, TheEventListenerRespondsOnlyOffCooldown) {
    static constexpr ZarnokGame::EventSystem::EventName<> kTestOffer{"OnTestOffer"};
    OpenLevel();
    int responses = 0;
    LoadTestScene([&](hf::Scene&) {
        auto* l = hf::GameObject::Create("Listener")->AddComponent<RVEventListener>();
        l->eventName = kTestOffer;
        l->cooldownKey = "RV_Speed";
        l->response.Connect([&] { ++responses; });
    }, "Scenes/Listener.scene");
    // The event name and key are set after the component is added, so the listener gets a run
    // before the first event.
    Run(1);
    EventManager::TriggerEvent(kTestOffer);
    // Set between two identical events: the first is answered and the second is not. A total of 0
    // would mean a deaf listener, 2 an ignored cooldown.
    OfferManager::Instance().SetCooldown("RV_Speed");
    EventManager::TriggerEvent(kTestOffer);
    EXPECT_EQ(responses, 1);
}

}  // namespace
}  // namespace winloop
