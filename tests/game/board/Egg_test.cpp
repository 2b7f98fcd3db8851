/*
 * Checks the hatching of an egg: its stages, its timer, its response to speed changes and its
 * reuse through the pool. DropOnBase brings an egg from a slot to the cracked state; the test then
 * calls Slice, which starts the hatch and returns its length, and advances time to look at the
 * stages and the timer. The hatch lasts 2 s at normal speed, so each of the four stages shows for
 * 0.5 s.
 */
#include <gtest/gtest.h>

#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

using ZarnokGame::EventSystem::EventManager;

class EggTest : public BoardFixture {
protected:
    EggTest() : chain(2) {}

    /// An egg in a slot, cracked as a base takes it (player's base when `player`), hatch started.
    Egg* DropOnBase(bool player) {
        // Stops after Crack and leaves Slice to the test, which can thus change the speed before
        // the hatch begins.
        LoadBoard([this] { slot = MakeSlot("Slot", {0, 0, 0}); });
        Egg* egg = PutEgg(*slot, chain, 0)->GetComponent<Egg>();
        Run(1);
        egg->transform().SetParent(nullptr);
        // Set ahead of Crack and Slice, so that both already know whose base the egg is on.
        egg->playerSlot = player;
        egg->Crack();
        return egg;
    }
    bool Shown(Egg* egg, int child) { return egg->graphics[size_t(child)]->activeSelf(); }
    hf::GameObject& TimerBG(Egg* egg) { return *egg->eggtime->eggTimeBG; }

    EggChain chain;
    hf::Ref<Slot> slot;
};

TEST_F(EggTest, OnThePlayersBaseTheTimerFillsAndHidesAfterTwoSeconds) {
    Egg* egg = DropOnBase(true);
    EXPECT_FLOAT_EQ(egg->Slice(), 2.0f);
    EXPECT_TRUE(TimerBG(egg).activeSelf());

    RunSeconds(0.51f);
    EXPECT_FALSE(Shown(egg, 0));
    EXPECT_TRUE(Shown(egg, 1));
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown(egg, 3));
    // 1.51 s of 2 s have passed, a fill of 0.755.
    EXPECT_NEAR(egg->eggtime->eggTimer->fillAmount(), 0.75f, 0.02f);
    EXPECT_TRUE(TimerBG(egg).activeSelf());

    RunSeconds(0.48f);  // 1.99 s
    EXPECT_TRUE(Shown(egg, 3)) << "the last stage still shows just before 2.0 s";
    RunSeconds(0.04f);
    EXPECT_FALSE(Shown(egg, 3));
    EXPECT_FLOAT_EQ(egg->eggtime->eggTimer->fillAmount(), 1.0f);
    EXPECT_FALSE(TimerBG(egg).activeSelf());
    EXPECT_FALSE(egg->sequence().IsActive());
}

TEST_F(EggTest, AnEggOnTheEnemyBaseShowsNoTimer) {
    Egg* egg = DropOnBase(false);
    egg->Slice();
    // Past 1.0 s the third stage shows, so the hatch does run; only the timer is missing.
    RunSeconds(1.02f);
    EXPECT_FALSE(TimerBG(egg).activeSelf());
    EXPECT_TRUE(Shown(egg, 2));
}

TEST_F(EggTest, SpeedTwoAfterTheStartHalvesTheHatch) {
    Egg* egg = DropOnBase(true);
    egg->Slice();
    // Lets the hatch begin at normal speed, so the event reaches one that is already running. It
    // then ends after about 2 / 2 = 1 s, between the two checks below.
    Run(1);
    EventManager::TriggerEvent(Events::OnSpeedChanged, 2.0f);
    RunSeconds(0.96f);
    EXPECT_TRUE(egg->sequence().IsActive());
    RunSeconds(0.06f);
    EXPECT_FALSE(egg->sequence().IsActive());
    EXPECT_FALSE(Shown(egg, 3));
}

TEST_F(EggTest, ASpeedChangeBeforeTheDropDoesNotReachTheHatch) {
    Egg* egg = DropOnBase(true);
    EventManager::TriggerEvent(Events::OnSpeedChanged, 2.0f);
    egg->Slice();
    RunSeconds(1.52f);
    // At double speed it would have ended at 1 s; still being in the last stage after 1.52 s shows
    // normal speed.
    EXPECT_TRUE(egg->sequence().IsActive());
    EXPECT_TRUE(Shown(egg, 3));
}

TEST_F(EggTest, ACrackedEggLeavesItsSlotFreeAndCannotBePickedUp) {
    Egg* egg = DropOnBase(true);
    EXPECT_TRUE(slot->IsAvailable());
    EXPECT_FALSE(egg->GetComponent<hf::Draggable>()->enabled());
    EXPECT_FALSE(egg->GetComponent<hf::Collider>()->enabled());
    Mergeable* next = PutEgg(*slot, chain, 1);
    // The slot must point to the new egg, with no claim left by the cracked one.
    EXPECT_EQ(slot->active.get(), next);
}

TEST_F(EggTest, AnEggCrackedBeforeItsStartStillHatches) {
    LoadBoard({});
    hf::GameObject* go = hf::Instantiate(chain[0], {5, 0, 0}, {}, nullptr);
    auto* egg = go->GetComponent<Egg>();
    // No frame has run since the egg was created, and it never had a slot.
    egg->Crack();
    EXPECT_FLOAT_EQ(egg->Slice(), 2.0f);
    RunSeconds(2.02f);
    for (int stage = 0; stage < Egg::kStages; ++stage) EXPECT_FALSE(Shown(egg, stage));
}

TEST_F(EggTest, APooledEggComesBackWholeAndDraggable) {
    Egg* egg = DropOnBase(true);
    egg->Slice();
    RunSeconds(2.1f);
    hf::GameObject& go = egg->gameObject();
    engine->pool().Release(go);
    Run(1);
    hf::GameObject* again = engine->pool().Get(chain[0], {}, {}, &slot->anchor());
    // The checks below prove a reset only if this is the same object; a newly built egg would pass
    // them anyway.
    ASSERT_EQ(again, &go);
    EXPECT_TRUE(Shown(egg, 0));
    EXPECT_FALSE(Shown(egg, 3));
    EXPECT_FALSE(egg->playerSlot);
    EXPECT_TRUE(go.GetComponent<hf::Draggable>()->enabled());
    EXPECT_TRUE(go.GetComponent<hf::Collider>()->enabled());
}

TEST_F(EggTest, TheStandaloneTimerRunsForItsTime) {
    Egg* egg = DropOnBase(true);
    EggTime* timer = egg->eggtime.get();
    timer->OpenEggTimer();
    timer->StartTimer();
    RunSeconds(1.25f);
    // Half full after 1.25 s means a running time of 2.5 s, which the next wait passes at 2.55 s.
    // Slice is never called, so only the timer itself moves the fill.
    EXPECT_NEAR(timer->eggTimer->fillAmount(), 0.5f, 0.02f);
    RunSeconds(1.3f);
    EXPECT_FALSE(TimerBG(egg).activeSelf());
}

}  // namespace
}  // namespace boardtest
