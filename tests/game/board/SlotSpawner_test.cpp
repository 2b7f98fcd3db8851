/*
 * Checks which egg a slot sells or gives away, what it costs, and when the sale is refused or
 * replaced by a rewarded video. A spawner turns its slot's level into an entry of the price list,
 * and paid, free, random and video eggs all end up in the same slot, which must be empty to take
 * one. The tests therefore compare the slot's egg and the player's money before and after. The
 * last test covers how the slot manager picks a free slot.
 */
#include <gtest/gtest.h>

#include "game/board/UpgradeableSlot.h"
#include "game/framework/SaveData.h"
#include "platform/ui/Text.h"
#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

using ZarnokGame::EventSystem::EventManager;

class SlotSpawnerTest : public BoardFixture {
protected:
    // Five entries, priced 10 to 50.
    SlotSpawnerTest() : chain(5) {}

    // The pointer is good until the next load, so tests that loop over cases fetch a new one in
    // each pass.
    SlotSpawner* LoadSpawner(int level) {
        hf::Ref<SlotSpawner> spawner;
        LoadBoard([&] { spawner = MakeSpawnerSlot("S", {0, 0, 0}, level, chain); });
        return spawner.get();
    }
    int EggLevel(SlotSpawner* s) { return s->slot->active ? s->slot->active->level : -1; }

    EggChain chain;
};

TEST_F(SlotSpawnerTest, TheSlotLevelChoosesTheEggAndItsPrice) {
    struct Case {
        int slotLevel, entry;
    };
    // Slot levels count from 1 and entries from 0, so level 3 sells entry 2 for 30. Level 9 would
    // be entry 8 and is held at the last one, entry 4, for 50.
    for (Case c : {Case{1, 0}, Case{3, 2}, Case{9, 4}}) {
        SCOPED_TRACE(c.slotLevel);
        // Set again in each pass, because the purchase before it has spent some.
        SaveData::SetMoney(500);
        SlotSpawner* s = LoadSpawner(c.slotLevel);
        EXPECT_EQ(s->GetPrice(c.slotLevel - 1), chain.setting.spawnableObjects[size_t(c.entry)].price);
        s->Spawn();
        EXPECT_EQ(EggLevel(s), c.entry);
        EXPECT_EQ(SaveData::Money(), 500 - chain.setting.spawnableObjects[size_t(c.entry)].price);
    }
}

TEST_F(SlotSpawnerTest, ABuyReportsProgressAndAsksForTheRandomEggOffer) {
    SlotSpawner* s = LoadSpawner(1);
    MissionSO* spawns = ActiveMission("Spawn");
    OfferSO* randomEgg = Offer("RV_RandomEgg");
    struct Watcher : hf::Component {
        std::vector<OfferSO*> shown;
        void OnShow(OfferSO* o) { shown.push_back(o); }
    };
    auto* w = hf::GameObject::Create("w")->AddComponent<Watcher>();
    // Listening starts before the purchase, because the offer is announced during it.
    EventManager::StartListening(Events::OnOfferShow, w, &Watcher::OnShow);

    s->Spawn();
    EXPECT_EQ(Heard("buyEgg"), 1);
    EXPECT_EQ(spawns->Progress, 1);
    EXPECT_EQ(w->shown, std::vector<OfferSO*>{randomEgg});
}

TEST_F(SlotSpawnerTest, ExactlyThePriceBuysTheEgg) {
    SlotSpawner* s = LoadSpawner(2);
    SaveData::SetMoney(20);
    s->Spawn();
    EXPECT_EQ(EggLevel(s), 1);
    EXPECT_EQ(SaveData::Money(), 0);
}

TEST_F(SlotSpawnerTest, ShortMoneyOrAnOccupiedSlotSellsNothing) {
    hf::Ref<SlotSpawner> s;
    hf::Ref<UpgradeableSlot> owner;
    LoadBoard([&] {
        s = MakeSpawnerSlot("S", {0, 0, 0}, 2, chain);
        owner = hf::GameObject::Create("Owner")->AddComponent<UpgradeableSlot>();
        owner->mergeSlot = s->slot;
        owner->spawner = s;
        // The refusal feedback is the owner's, so the spawner needs one here, unlike in the tests
        // that use LoadSpawner.
        s->upgradeableSlot = owner;
    });
    // One short of the 20 that entry 1 costs.
    SaveData::SetMoney(19);
    s->Spawn();
    EXPECT_EQ(EggLevel(s.get()), -1);
    EXPECT_EQ(SaveData::Money(), 19);
    EXPECT_FALSE(s->GetComponent<hf::Collider>()->enabled()) << "the owner's refusal feedback runs";

    // Gives the feedback time to finish, so the calls below are refused because of the egg and not
    // because of it.
    RunSeconds(0.5f);
    SaveData::SetMoney(100);
    // Fills the slot. The paid, free and random attempts that follow must change neither the egg
    // nor the money, and the free egg makes no purchase sound.
    s->SpawnFree(0);
    s->Spawn();
    s->SpawnFree(3);
    s->SpawnRandomFree();
    EXPECT_EQ(EggLevel(s.get()), 0);
    EXPECT_EQ(SaveData::Money(), 100);
    EXPECT_EQ(Heard("buyEgg"), 0);
}

TEST_F(SlotSpawnerTest, FreeEggsByIndex) {
    struct Case {
        int slotLevel, levelToSpawn, egg;
    };
    // -1 means the slot's own egg, entry 1 at level 2; 7 is held at the last entry, 4; 3 is taken
    // as it is, even though a level 1 slot sells entry 0.
    for (Case c : {Case{2, -1, 1}, Case{2, 7, 4}, Case{1, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.slotLevel << " " << c.levelToSpawn);
        SlotSpawner* s = LoadSpawner(c.slotLevel);
        s->SpawnFree(c.levelToSpawn);
        EXPECT_EQ(EggLevel(s), c.egg);
        EXPECT_EQ(SaveData::Money(), 500);
    }
}

TEST_F(SlotSpawnerTest, TheFreeEggVideoGivesTheSlotsOwnEggOnlyOnSuccess) {
    for (bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds);
        SlotSpawner* s = LoadSpawner(3);
        hf::SimulatedAdSettings settings;
        // The wait of 1 s below outlasts the video.
        settings.videoSeconds = 0.5f;
        settings.rewardedSucceeds = succeeds;
        ads->SetSettings(settings);
        s->OnRewardedClicked();
        EXPECT_EQ(EggLevel(s), -1) << "not before the video ends";
        RunSeconds(1);
        EXPECT_EQ(EggLevel(s), succeeds ? 2 : -1);
        EXPECT_EQ(SaveData::Money(), 500);
    }
}

TEST_F(SlotSpawnerTest, AShortPlayerIsOfferedTheEggForAVideoOutsideTheTutorial) {
    // Level 2 sells entry 1 for 20.
    struct Case {
        bool tutorialDone;
        float money;
        bool videoReady, occupied;
        bool offered;
    };
    // The first case meets all the conditions for an offer; each of the others changes just one of
    // them: enough money, an unfinished tutorial, no video ready, an occupied slot.
    for (Case c : {Case{true, 19, true, false, true}, Case{true, 20, true, false, false},
                   Case{false, 19, true, false, false}, Case{true, 19, false, false, false},
                   Case{true, 19, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.tutorialDone << " " << c.money << " " << c.videoReady << " " << c.occupied);
        SaveData::SetIsTutorialFinished(c.tutorialDone);
        SaveData::SetMoney(c.money);
        hf::SimulatedAdSettings settings = BoardAds();
        settings.rewardedReady = c.videoReady;
        settings.videoSeconds = 0.2f;
        ads->SetSettings(settings);
        hf::Ref<SlotSpawner> s;
        hf::Ref<hf::Text> label;
        LoadBoard([&] {
            s = MakeSpawnerSlot("S", {0, 0, 0}, 2, chain);
            auto* owner = hf::GameObject::Create("Owner")->AddComponent<UpgradeableSlot>();
            owner->mergeSlot = s->slot;
            owner->spawner = s;
            label = hf::GameObject::Create("Price", &owner->gameObject())->AddComponent<hf::Text>();
            owner->slotPriceText = label;
            s->upgradeableSlot = owner;
        });
        // Entry 0 differs from the slot's own entry 1, so an egg wrongly replaced by the tap would
        // show.
        if (c.occupied) s->SpawnFree(0);
        // The label is compared after a frame, which gives it time to follow the state set up
        // above.
        Run(1);
        EXPECT_EQ(s->OffersFreeEgg(), c.offered);
        EXPECT_EQ(label->text == "FREE", c.offered) << label->text;

        s->Tap();
        RunSeconds(0.5f);
        // Only the case with exactly 20 pays, which leaves 0.
        const bool bought = !c.occupied && c.money >= 20;
        // An occupied slot keeps its entry 0, a video or a purchase gives entry 1, and otherwise
        // the slot stays empty.
        EXPECT_EQ(EggLevel(s.get()), c.occupied ? 0 : (c.offered || bought) ? 1 : -1);
        EXPECT_EQ(SaveData::Money(), bought ? c.money - 20 : c.money) << "the video's egg is free";
        if (c.offered) {
            EXPECT_FALSE(s->OffersFreeEgg()) << "a full slot offers nothing";
        }
    }
}

TEST_F(SlotSpawnerTest, RandomFreeEggsComeFromTheWholeList) {
    SlotSpawner* s = LoadSpawner(1);
    std::vector<int> seen(5, 0);
    // With even odds, the chance that 200 draws miss a given egg is 0.8^200, about 4 in 10^20, so
    // the test does not depend on luck.
    for (int i = 0; i < 200; ++i) {
        s->SpawnRandomFree();
        ++seen[size_t(EggLevel(s))];
        // An occupied slot refuses free eggs, so without this the first egg would be counted 200
        // times.
        s->slot->Clear();
    }
    for (int n : seen) EXPECT_GT(n, 0);
}

TEST_F(SlotSpawnerTest, TheAvailableSlotIsTheFirstEmptyUnlockedActiveOne) {
    hf::Ref<Slot> occupied, locked, hidden, disabled, chosen;
    LoadBoard([&] {
        occupied = MakeSlot("Occupied", {0, 0, 0});
        locked = MakeSlot("Locked", {1, 0, 0});
        hidden = MakeSlot("Hidden", {2, 0, 0});
        disabled = MakeSlot("Disabled", {3, 0, 0});
        chosen = MakeSlot("Chosen", {4, 0, 0});
        MakeSlot("Later", {5, 0, 0});
    });
    // The states are changed only after loading, when all six slots are already listed: the
    // manager keeps unusable slots and skips them when asked. "Later" is usable too, so the order
    // decides.
    PutEgg(*occupied, chain, 0);
    locked->Lock();
    hidden->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    EXPECT_EQ(manager->slots.size(), 6u);
    EXPECT_EQ(manager->GetAvailableSlot(), chosen.get());
}

}  // namespace
}  // namespace boardtest
