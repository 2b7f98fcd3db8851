/*
 * Drops eggs onto the slots of a small test board and checks whether they merge, swap or stay
 * where they are. A test loads a board, fills slots with PutEgg, calls Place on the target slot
 * and, where a merge could happen, runs one step before looking at the result. Slot and egg refer
 * to each other, so a move is checked from both sides. Merges also show up as events, mission
 * progress, a saved maximum level and a rewarded egg slot, and the later tests pin down when these
 * react.
 */
#include <gtest/gtest.h>

#include "game/board/EggSlotOffer.h"
#include "game/board/SlotGraphics.h"
#include "game/framework/SaveData.h"
#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

using ZarnokGame::EventSystem::EventManager;

// The chain holds four eggs, levels 0 to 3, so level 3 has no successor while two eggs of level 1
// can still merge into chain[2].
class SlotTest : public BoardFixture {
protected:
    SlotTest() : chain(4) {}

    // Can be called again within a test: a and b are then pointed at the slots of the newly loaded
    // board.
    void LoadTwoSlots() {
        LoadBoard([this] {
            a = MakeSlot("A", {0, 0, 0});
            b = MakeSlot("B", {2, 0, 0});
        });
    }

    // Hands back an index into counters. The closure and the vector share ownership of the
    // integer, so the callback keeps a live target even if the vector grows or goes away before
    // the slot does.
    int Updates(Slot* s) {
        auto counter = std::make_shared<int>(0);
        s->OnSlotUpdate.Connect([counter] { ++*counter; });
        counters.push_back(counter);
        return int(counters.size()) - 1;
    }

    EggChain chain;
    hf::Ref<Slot> a, b;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(SlotTest, EqualEggsMergeIntoOneEggOfTheNextLevel) {
    LoadTwoSlots();
    MissionSO* merges = ActiveMission("Merge");
    EventCounter* onMerge = Counter();
    EventManager::StartListening(Events::OnMerge, onMerge, &EventCounter::OnObject);
    Mergeable* dropped = PutEgg(*a, chain, 1);
    Mergeable* occupant = PutEgg(*b, chain, 1);
    // Taken before the drop because both eggs are consumed by the merge. The raw pointers must not
    // be used afterwards, while a Ref turns false once its object is gone.
    hf::Ref<hf::GameObject> droppedObject(&dropped->gameObject()), occupantObject(&occupant->gameObject());

    b->Place(dropped->gameObject());
    Run(1);

    EXPECT_FALSE(droppedObject);
    EXPECT_FALSE(occupantObject);
    EXPECT_TRUE(a->IsAvailable());
    ASSERT_TRUE(b->active);
    EXPECT_EQ(b->active->level, 2);
    EXPECT_EQ(b->active->slot.get(), b.get());
    EXPECT_TRUE(b->active->transform().IsChildOf(&b->anchor()));
    EXPECT_EQ(b->active->transform().position(), b->anchor().position());
    // Stops the test here if no event came, as the next checks index the first entry.
    ASSERT_EQ(onMerge->objects.size(), 1u);
    EXPECT_EQ(onMerge->objects[0], &b->active->gameObject());
    EXPECT_EQ(onMerge->objects[0]->prefab(), &chain[2]);
    EXPECT_EQ(merges->Progress, 1);
    EXPECT_EQ(haptics->Count(hf::HapticKind::Success), 1);
    EXPECT_EQ(Heard("merge"), 1);
}

TEST_F(SlotTest, ANewMaximumEggLevelIsAnnouncedOnce) {
    LoadBoard([this] {
        a = MakeSlot("A", {0, 0, 0});
        b = MakeSlot("B", {2, 0, 0});
    });
    MissionSO* heroes = ActiveMission("Hero");
    EventCounter* onNew = Counter();
    EventManager::StartListening(Events::OnNewEggLevel, onNew, &EventCounter::OnNone);
    ASSERT_EQ(SaveData::MaxEggLevel(), 1);

    for (int round = 0; round < 2; ++round) {
        // In the second round b still holds the level 2 egg of the first, so it is emptied before
        // a new pair is set up. Round one raises the maximum from 1 to 2; round two makes another
        // level 2 egg, which must not be announced again.
        b->Clear();
        PutEgg(*a, chain, 1);
        PutEgg(*b, chain, 1);
        b->Place(a->active->gameObject());
        Run(1);
    }
    EXPECT_EQ(SaveData::MaxEggLevel(), 2);
    EXPECT_EQ(onNew->none, 1);
    EXPECT_EQ(heroes->Progress, 1);
}

TEST_F(SlotTest, DifferentEggsSwapPlaces) {
    LoadTwoSlots();
    Mergeable* low = PutEgg(*a, chain, 0);
    Mergeable* high = PutEgg(*b, chain, 2);
    int ua = Updates(a.get()), ub = Updates(b.get());

    // No step is run after this call: the swap has to be complete when Place returns.
    b->Place(low->gameObject());

    EXPECT_EQ(a->active.get(), high);
    EXPECT_EQ(b->active.get(), low);
    EXPECT_EQ(high->slot.get(), a.get());
    EXPECT_EQ(low->slot.get(), b.get());
    EXPECT_EQ(high->transform().position(), a->anchor().position());
    EXPECT_EQ(low->transform().position(), b->anchor().position());
    // At least one notification per slot is required, so a swap may report more than one change.
    EXPECT_GE(*counters[size_t(ua)], 1);
    EXPECT_GE(*counters[size_t(ub)], 1);
}

TEST_F(SlotTest, DropsThatChangeNothing) {
    struct Case {
        const char* name;
        int droppedLevel, occupantLevel;  // occupant -1: dropped on its own slot
        bool lockTarget;
    };
    // Level 3 on level 3 are equal eggs with nothing to merge into. The locked case uses two level
    // 1 eggs, a pair that would merge if the lock were ignored.
    for (Case c : {Case{"top level on top level", 3, 3, false}, Case{"own slot", 1, -1, false},
                   Case{"locked slot", 1, 1, true}}) {
        SCOPED_TRACE(c.name);
        LoadTwoSlots();
        EventCounter* onMerge = Counter();
        EventManager::StartListening(Events::OnMerge, onMerge, &EventCounter::OnObject);
        Mergeable* dropped = PutEgg(*a, chain, c.droppedLevel);
        // A null occupant serves twice: it selects a as the target below, and it is the value b's
        // active egg is compared with at the end.
        Mergeable* occupant = c.occupantLevel >= 0 ? PutEgg(*b, chain, c.occupantLevel) : nullptr;
        // Locked after the egg is in place, since a locked slot refuses to be filled.
        if (c.lockTarget) b->Lock();
        Slot* target = occupant ? b.get() : a.get();

        target->Place(dropped->gameObject());
        Run(1);

        EXPECT_EQ(a->active.get(), dropped);
        EXPECT_EQ(b->active.get(), occupant);
        EXPECT_TRUE(onMerge->objects.empty());
        EXPECT_EQ(Heard("merge"), 0);
        EventManager::StopListening(Events::OnMerge, onMerge, &EventCounter::OnObject);
    }
}

TEST_F(SlotTest, ALockedSlotKeepsItsOccupantAndRefusesFills) {
    LoadTwoSlots();
    Mergeable* egg = PutEgg(*a, chain, 0);
    a->Lock();
    a->Clear();
    EXPECT_EQ(a->active.get(), egg);
    // Unlocked before the fill is tried, so that b's lock is the one lock left that can refuse the
    // egg.
    a->Unlock();
    b->Lock();
    b->Fill(&egg->gameObject());
    EXPECT_TRUE(b->IsAvailable());
    EXPECT_EQ(a->active.get(), egg);
}

TEST_F(SlotTest, LabelsShowOnlyWhileTheSlotIsEmpty) {
    hf::Ref<hf::GameObject> label;
    LoadBoard([&] {
        a = MakeSlot("A", {0, 0, 0});
        label = hf::GameObject::Create("Price", &a->gameObject());
        a->gameObject().AddComponent<SlotGraphics>()->texts.push_back(label);
    });
    EXPECT_TRUE(label->activeSelf());
    Mergeable* egg = PutEgg(*a, chain, 0);
    EXPECT_FALSE(label->activeSelf());
    // Detaches from the egg's side, without a call on the slot; the label must come back all the
    // same.
    egg->SetSlot(nullptr);
    EXPECT_TRUE(label->activeSelf());
}

// The overlay of the rewarded egg slot: records the slot it was started on.
struct FakeEggSlotOffer : hf::Component, EggSlotOffer {
    hf::Ref<Slot> started;
    void StartOffer(Slot& slot) override { started = &slot; }
};

TEST_F(SlotTest, AMergeWithoutANewLevelMayOfferARewardedEggSlot) {
    // The fake sits on the overlay's root, where the test later finds it by searching below the
    // egg in the chosen slot.
    hf::Prefab overlay{"Overlay", [](hf::GameObject& root) { root.AddComponent<FakeEggSlotOffer>(); }};
    hf::Ref<Slot> locked, hidden, free1, free2;
    // The manager's list follows creation order; the merged eggs' slots come last, so the first
    // available slot is a spawner slot.
    LoadBoard([&] {
        locked = MakeSpawnerSlot("Locked", {4, 0, 0}, 1, chain)->slot;
        hidden = MakeSpawnerSlot("Hidden", {6, 0, 0}, 1, chain)->slot;
        free1 = MakeSpawnerSlot("Free1", {8, 0, 0}, 1, chain)->slot;
        free2 = MakeSpawnerSlot("Free2", {10, 0, 0}, 1, chain)->slot;
        a = MakeSlot("A", {0, 0, 0});
        b = MakeSlot("B", {2, 0, 0});
    });
    // The first two slots in the list are made unusable in different ways, one locked and one
    // inactive. The search must pass over both and settle on free1.
    locked->Lock();
    hidden->gameObject().SetActive(false);
    manager->RewardedEggSlotTemplate = &overlay;
    Offer("RV_EggSlot");
    SetAds(true);

    PutEgg(*a, chain, 0);
    PutEgg(*b, chain, 0);
    b->Place(a->active->gameObject());  // level 1: no new maximum
    Run(1);

    ASSERT_TRUE(free1->active);
    // While the offer stands, the slot counts as locked and the egg's collider is off.
    EXPECT_FALSE(free1->Unlocked());
    EXPECT_FALSE(free1->active->GetComponent<hf::Collider>()->enabled());
    auto* offer = free1->active->gameObject().GetComponentInChildren<FakeEggSlotOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->started.get(), free1.get());
    EXPECT_EQ(offer->transform().position(), free1->anchor().position());
    EXPECT_TRUE(free2->IsAvailable());

    // The offer is on cooldown now: the next merge places none.
    b->Clear();
    // Two level 0 eggs again give level 1, so this merge differs from the first one by the running
    // cooldown.
    PutEgg(*a, chain, 0);
    PutEgg(*b, chain, 0);
    b->Place(a->active->gameObject());
    Run(1);
    EXPECT_TRUE(free2->IsAvailable());
}

TEST_F(SlotTest, NoRewardedEggSlotBeforeTheRemoteFirstLevel) {
    hf::Prefab overlay{"Overlay", [](hf::GameObject& root) { root.AddComponent<FakeEggSlotOffer>(); }};
    hf::Ref<Slot> spawnerSlot;
    LoadBoard([&] {
        spawnerSlot = MakeSpawnerSlot("S", {4, 0, 0}, 1, chain)->slot;
        a = MakeSlot("A", {0, 0, 0});
        b = MakeSlot("B", {2, 0, 0});
    });
    manager->RewardedEggSlotTemplate = &overlay;
    Offer("RV_EggSlot");
    SetAds(true);
    // The threshold is inclusive: the merge made before the level is set to 2 places nothing, and
    // the one made at level 2 does. Both produce a level 1 egg, which is no new maximum, so the
    // level alone decides.
    remote->Set("FirstLevelForSlotEggRV", "2");

    PutEgg(*a, chain, 0);
    PutEgg(*b, chain, 0);
    b->Place(a->active->gameObject());
    Run(1);
    EXPECT_TRUE(spawnerSlot->IsAvailable());
    EXPECT_TRUE(spawnerSlot->Unlocked());

    SaveData::SetCurrentLevel(2);
    b->Clear();
    PutEgg(*a, chain, 0);
    PutEgg(*b, chain, 0);
    b->Place(a->active->gameObject());
    Run(1);
    EXPECT_FALSE(spawnerSlot->IsAvailable());
}

}  // namespace
}  // namespace boardtest
