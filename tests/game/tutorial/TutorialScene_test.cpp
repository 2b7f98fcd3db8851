// The tutorial scenes of the content, played through the pointer by doing what the hand shows,
// and the steps' completion conditions one by one.
#include <gtest/gtest.h>

#include <functional>

#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "content/prefabs/Tutorial.h"
#include "content/scenes/Scenes.h"
#include "game/battle/BattleKit.h"
#include "game/board/Mergeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/UpgradeableSlot.h"
#include "game/tutorial/BoardSteps.h"
#include "game/tutorial/ButtonSteps.h"
#include "game/tutorial/ConstructionSteps.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/core/Json.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/storage/SaveService.h"
#include "platform/ui/Button.h"

namespace battletest {
namespace {

using ZarnokGame::TutorialSystem::Tutorial;
using ZarnokGame::TutorialSystem::TutorialHand;
using ZarnokGame::TutorialSystem::TutorialManager;
using ZarnokGame::TutorialSystem::TutorialStepChecker;

// Plays the content's own scenes on an engine set up with the content's configuration, game data
// and build list. The helpers look up the manager, step and hand afresh on each call, because a
// step change or a scene load can leave an older pointer stale.
class TutorialSceneTest : public BattleFixture {
public:
    // The configuration, data and build list are in place before a test opens a scene, since Open
    // finds scenes by name through the build list.
    TutorialSceneTest() {
        content::ConfigureEngine(*engine);
        content::LoadGameData(engine->assets(), hf::AssetsDir() / "data");
        engine->SetBuildList(content::BuildList());
        auto service = std::make_unique<hf::SaveService>(std::make_unique<hf::SaveRecordStore>(), 0.0f);
        // The raw pointer is taken before the move below: ownership passes to the engine's
        // services and the local service is null afterwards.
        saves = service.get();
        engine->services().saves = std::move(service);
        saves->Attach(*engine);
    }
    // This body runs before the base class destructor, so the service is detached while the
    // fixture's engine still exists.
    ~TutorialSceneTest() override { saves->Detach(); }
    hf::SaveService* saves = nullptr;

    // Goes through scene 0 first, so that opening the scene that is already active still leaves it
    // and builds it again. Tests use this to imitate a relaunch; saved data is not reset here.
    void Open(const char* scene) {
        engine->LoadSceneNow(0);
        engine->LoadSceneNow(engine->BuildIndexOf(scene));
        Settle();
    }
    // Puts a new event recorder into the scene just loaded, so counts read later belong to this
    // visit. It must also be called when the game changes scene by itself, as Open is not involved
    // then.
    void Settle() {
        events = hf::GameObject::Create("Events")->AddComponent<BattleEvents>();
        Run(2);
        RunSeconds(1.5f);  // the curtain opens; delayed hands appear
    }
    std::string SceneName() { return engine->activeScene()->name(); }

    TutorialManager* Manager() { return engine->FindObjectOfType<TutorialManager>(); }
    TutorialStepChecker* Active() { return Manager() ? Manager()->ActiveStep() : nullptr; }
    // The placeholder text differs from any step name, so loops that compare with a step's name
    // also end when no step is active.
    std::string ActiveName() { return Active() ? Active()->gameObject().name() : "(none)"; }
    TutorialHand* ActiveHand() { return Active() ? Active()->hand.get() : nullptr; }
    // With the flag set the lookup also reaches inactive objects. The result is used unchecked, so
    // call this only in a scene that has the spawner.
    UpgradeableSlot* Spawner(int i) {
        return engine->FindObjectByName("SpawnerSlot" + std::to_string(i), true)->GetComponent<UpgradeableSlot>();
    }
    // Returns null when the scene has no player base. The callers here dereference the result
    // directly, so it is meant for scenes with a battle board.
    Base* PlayerBase() {
        for (Base* b : engine->FindObjectsOfType<Base>())
            if (b->isPlayer) return b;
        return nullptr;
    }

    // Takes screen points, whereas Drag takes world points. The way is cut into ten equal moves
    // with a frame after each: from x = 100 to x = 300 the pointer visits 120, 140 and so on up to
    // 300, so the game sees a real drag and not a jump.
    void DragScreen(hf::Vec2 a, hf::Vec2 b) {
        auto& input = engine->input();
        input.PointerDown(a);
        Run(1);
        for (int i = 1; i <= 10; ++i) {
            input.PointerMove(a + (b - a) * (float(i) / 10));
            Run(1);
        }
        input.PointerUp(b);
        Run(1);
    }
    /// Does once what the active step's hand shows; false when it shows nothing.
    bool FollowHand() {
        TutorialHand* hand = ActiveHand();
        // A missing hand and a hand without a gesture are treated alike, so the caller can fall
        // back on playing by itself or fail the test.
        if (!hand || hand->gesture() == TutorialHand::Gesture::None) return false;
        if (hand->gesture() == TutorialHand::Gesture::Drag) {
            DragScreen(hand->PressPoint(), hand->ReleasePoint());
        } else {
            Tap(hand->PressPoint());
        }
        // A few frames let the step notice the action and the manager move on before the caller
        // asks for the active step.
        Run(5);
        return true;
    }
    // This and TapAt give the step cases public access to Run and TapWorld: their lambdas are not
    // members and hold just a reference to the fixture.
    void Frames(int n) { Run(n); }
    void TapAt(hf::Vec3 world) { TapWorld(world); }

    /// Buys an egg on a free spawner and drops it on the base, as a player would in battle.
    void PlayBattleMove() {
        for (int i = 0; i < 2; ++i) {
            Slot* slot = Spawner(i)->mergeSlot.get();
            if (!slot->Unlocked()) continue;  // a rewarded egg waiting for its video
            // Buying can fail for lack of money, so the slot is looked at again on the next line
            // instead of assuming that the tap filled it. An egg left from an earlier move is
            // dragged without a new purchase.
            if (slot->IsAvailable()) TapWorld(slot->anchor().position());
            if (!slot->IsAvailable() && PlayerBase()->IsAvailable())
                Drag(slot->anchor().position() + hf::Vec3{0, 0.3f, 0}, PlayerBase()->eggPosition->transform().position());
        }
        // Gives the dropped egg time to act before the next move tests whether the base is free.
        RunSeconds(0.5f);
    }
};

// Walks the whole path of a new player. A step is never skipped by the test itself, so a hand that
// points at the wrong place shows up as a step that does not complete.
TEST_F(TutorialSceneTest, FreshPlayerIsLedThroughBothScenesByTheHandAloneOntoTheMap) {
    Open("Tutorial_1");
    // Read before the first purchase: at the upgrade step the balance must exceed it in spite of
    // the slot and the eggs bought on the way.
    const float money = SaveData::Money();
    // Each step in order, completed by doing what its hand shows (the battle step by playing).
    const char* first[] = {"Step_BuySlot",   "Step_BuyEgg2",   "Step_MergeEggs",  "Step_BreakEgg", "Step_SpeedUp",
                           "Step_WinBattle", "Step_OpenUpgrade", "Step_UpgradeSlot", "Step_GoVillage"};
    for (const char* step : first) {
        // The loop below ends when the active step changes, so this check on the next round also
        // proves the order of the steps.
        ASSERT_EQ(ActiveName(), step);
        EXPECT_FALSE(Manager()->messageField->text.empty()) << step;
        if (std::string(step) == "Step_OpenUpgrade") {
            EXPECT_EQ(events->Count("OnGameStarted"), 1);
            EXPECT_GT(SaveData::Money(), money) << "the won battle pays";
            Run(1);
            // Compares all hands in the scene with the one the active step owns. A hand left over
            // from the speed lesson would make the count one too high, whether or not the new step
            // already shows its own.
            EXPECT_EQ(engine->FindObjectsOfType<TutorialHand>().size(), ActiveHand() ? 1u : 0u)
                << "the speed button's hand is gone with the battle";
        }
        if (std::string(step) == "Step_GoVillage") {
            // Reaching the village step is no proof of an upgrade, because an upgrade that cannot
            // be paid for is passed over and leaves the level at 1.
            EXPECT_EQ(Spawner(0)->level(), 2) << "upgraded, not passed over";
        }
        // Measured in unscaled time, so the limit of 120 seconds does not depend on the game's
        // time scale.
        double start = engine->time().unscaledTime;
        // The scene name is tested as well because the last step leaves the scene. If the time
        // runs out, the step is still active and the assertion after the loop reports it.
        while (SceneName() == "Tutorial_1" && ActiveName() == step && engine->time().unscaledTime - start < 120) {
            // The battle step shows no hand, so it is played with eggs. The same fallback runs
            // while another step's delayed hand has not appeared yet.
            if (!FollowHand()) PlayBattleMove();
            RunSeconds(0.2f);  // some hands show after half a second
        }
        ASSERT_NE(ActiveName(), step) << step << " did not complete";
    }
    EXPECT_TRUE(SaveData::IsTutorialFinished());
    RunSeconds(0.2f);
    ASSERT_EQ(SceneName(), "Tutorial_2");
    // The game itself loaded this scene, so the recorder and the opening wait that Open normally
    // provides have to be added here.
    Settle();
    for (const char* step : {"Step_OpenConstruction", "Step_CompleteConstruction", "Step_StartBattle"}) {
        ASSERT_EQ(ActiveName(), step);
        // Construction takes repeated taps, hence a generous bound and not a fixed count. Unlike
        // in the battle scene, the hand must have something to show before each tap.
        for (int taps = 0; taps < 200 && ActiveName() == step; ++taps) {
            ASSERT_TRUE(FollowHand()) << step;
            RunSeconds(0.1f);
        }
        ASSERT_NE(ActiveName(), step) << step << " did not complete";
    }
    EXPECT_GT(SaveData::CompletedStructureCount(), 1) << "the first structure stands";
    EXPECT_TRUE(SaveData::GetBool("TutorialVillage"));
    RunSeconds(1);
    EXPECT_EQ(SceneName(), "Map");
}

// Follows one egg at a time through the purchase lesson, with an attempt in between to use the
// base too early.
TEST_F(TutorialSceneTest, TwoEggsAreBoughtOnePerSlotAndTheBaseWaitsForTheMerge) {
    Open("Tutorial_1");
    ASSERT_TRUE(FollowHand());  // the slot
    ASSERT_EQ(ActiveName(), "Step_BuyEgg2");
    // Kept as a value, because the next purchase moves the hand and the old point is needed for
    // the comparison.
    hf::Vec2 firstPoint = ActiveHand()->PressPoint();
    ASSERT_TRUE(FollowHand());
    EXPECT_FALSE(Spawner(0)->mergeSlot->IsAvailable());
    ASSERT_EQ(ActiveName(), "Step_BuyEgg2");
    // The margin of 10 pixels keeps a small shift of the hand from passing for a move to the other
    // slot.
    EXPECT_GT(ActiveHand()->PressPoint().x, firstPoint.x + 10) << "the hand moves on to the second slot";
    // The base takes no egg yet.
    Drag(Spawner(0)->mergeSlot->anchor().position() + hf::Vec3{0, 0.3f, 0}, PlayerBase()->eggPosition->transform().position());
    // A refused egg needs time to travel back before its slot is checked.
    RunSeconds(0.5f);
    EXPECT_TRUE(events->eggsDropped.empty());
    EXPECT_FALSE(Spawner(0)->mergeSlot->IsAvailable()) << "the egg went back to its slot";
    // The second egg ends the purchase step, the next gesture merges the pair and the last one
    // carries the result to the base.
    ASSERT_TRUE(FollowHand());
    EXPECT_EQ(ActiveName(), "Step_MergeEggs");
    ASSERT_TRUE(FollowHand());
    EXPECT_EQ(ActiveName(), "Step_BreakEgg");
    ASSERT_TRUE(FollowHand());
    EXPECT_EQ(events->eggsDropped.size(), 1u) << "after the merge the base takes eggs";
}

// Tests both sides of the limit: after five taps neither the battle nor the upgrade button is
// there, after the sixth both are.
TEST_F(TutorialSceneTest, SixthTapOnSpeedStartsTheBattleAndTheHandStays) {
    Open("Tutorial_1");
    while (ActiveName() != "Step_SpeedUp") ASSERT_TRUE(FollowHand()) << ActiveName();
    // Held as a Ref so that the test can ask later whether the hand still exists after the step
    // that owned it has ended.
    hf::Ref<TutorialHand> hand = ActiveHand();
    hf::GameObject* upgrade = engine->FindObjectByName("UpgradeButton", true);
    for (int i = 0; i < 5; ++i) TapButton("SpeedButton");
    EXPECT_EQ(ActiveName(), "Step_SpeedUp");
    EXPECT_EQ(events->Count("OnGameStarted"), 0);
    EXPECT_FALSE(upgrade->activeSelf());
    TapButton("SpeedButton");
    EXPECT_EQ(ActiveName(), "Step_WinBattle");
    EXPECT_EQ(events->Count("OnGameStarted"), 1);
    EXPECT_TRUE(upgrade->activeSelf());
    // Frames pass before the hand is examined, so a removal that takes effect with a delay would
    // be noticed.
    Run(2);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->gesture(), TutorialHand::Gesture::Click);
    EXPECT_EQ(ActiveHand(), nullptr) << "the battle step shows none of its own";
}

TEST_F(TutorialSceneTest, HatchingPointsFromTheFirstOccupiedSlotToTheNest) {
    Open("Tutorial_1");
    while (ActiveName() != "Step_BreakEgg") ASSERT_TRUE(FollowHand()) << ActiveName();
    // Started again now, over whatever the board holds since the merge.
    Active()->SetEnabled(false);
    // Switching the step off and on makes it work out its hand again from the board as it stands
    // now, not as it stood when the step began.
    Active()->SetEnabled(true);
    // The merged egg need not lie in the first slot, so the expected start is searched for in the
    // manager's own slot order. Null entries are skipped and later occupied slots do not replace
    // the first hit.
    Slot* first = nullptr;
    for (auto& s : SlotManager::Instance().slots)
        if (s && !s->IsAvailable() && !first) first = s.get();
    ASSERT_NE(first, nullptr);
    // Fetched after the restart of the step, since a hand obtained earlier might have been
    // replaced.
    TutorialHand* hand = ActiveHand();
    hf::Vec2 from = TutorialStepChecker::ScreenPointOf(first->anchor().gameObject());
    hf::Vec2 nest = TutorialStepChecker::ScreenPointOf(*PlayerBase()->eggPosition);
    // Positions are compared on the screen, each axis within one pixel, because both ends come
    // from projected world points.
    EXPECT_NEAR(hand->PressPoint().x, from.x, 1);
    EXPECT_NEAR(hand->PressPoint().y, from.y, 1);
    EXPECT_NEAR(hand->ReleasePoint().x, nest.x, 1);
    EXPECT_NEAR(hand->ReleasePoint().y, nest.y, 1);
}

// Leaves in the middle of the two-egg lesson. On return the slot lesson is passed over, as its
// slot is already open, while the egg lesson is still active with one egg bought.
TEST_F(TutorialSceneTest, QuitTutorialResumesPastWhatTheBoardAlreadyShows) {
    Open("Tutorial_1");
    ASSERT_TRUE(FollowHand());  // the slot is bought
    ASSERT_TRUE(FollowHand());  // one egg
    const float money = SaveData::Money();
    Open("Tutorial_1");  // as after a relaunch: the board is restored
    Run(2);
    EXPECT_EQ(ActiveName(), "Step_BuyEgg2");
    EXPECT_TRUE(Spawner(1)->Unlocked());
    // An equal balance shows that the restored slot and egg are neither charged again nor paid
    // back.
    EXPECT_FLOAT_EQ(SaveData::Money(), money);
}

// Puts the player back into a lesson with too little money for it and checks by how much the
// tutorial helps out.
TEST_F(TutorialSceneTest, AGameClosedAfterItsEggsWereSentComesBackToLessonsItCanPay) {
    Open("Tutorial_1");
    ASSERT_TRUE(FollowHand());  // the slot is bought
    SaveData::SetMoney(10);     // both eggs bought and hatched, then the game was closed
    Open("Tutorial_1");
    ASSERT_EQ(ActiveName(), "Step_BuyEgg2");
    ASSERT_TRUE(FollowHand());
    ASSERT_TRUE(FollowHand());
    Run(2);
    EXPECT_EQ(ActiveName(), "Step_MergeEggs");
    // The exact zero tells topping up from adding. With a price of P for both eggs, raising 10 to
    // P leaves 0 after the purchases, whereas giving P on top of 10 would leave 10.
    EXPECT_FLOAT_EQ(SaveData::Money(), 0) << "made up to the two eggs' price, no more";
}

TEST_F(TutorialSceneTest, WonTutorialBattlePaysOnceAndTheFinishedTutorialIsAPlainBattle) {
    // Skips the lessons through the manager and raises the end-of-battle event directly, so the
    // outcome depends on the reward step and not on a played battle.
    auto winTheBattle = [&] {
        Open("Tutorial_1");
        while (ActiveName() != "Step_WinBattle") Manager()->NextTutorial();
        ZarnokGame::EventSystem::EventManager::TriggerEvent(Events::OnGameFinished);
        Run(2);
    };
    // Read before the scene is first opened, so the exact sums below also require that opening it
    // and skipping lessons cost nothing.
    const float money = SaveData::Money();
    const int resource = SaveData::Resource();
    winTheBattle();
    auto* win = engine->FindObjectByName("Step_WinBattle", true)->GetComponent<WinBattle>();
    // With a reward of zero the comparisons that follow would hold even if nothing were paid, so
    // both amounts must be positive first.
    ASSERT_GT(win->reward, 0);
    ASSERT_GT(win->resourceReward, 0);
    EXPECT_FLOAT_EQ(SaveData::Money(), money + win->reward);
    EXPECT_EQ(SaveData::Resource(), resource + win->resourceReward);
    const float paid = SaveData::Money();
    winTheBattle();  // as after a quit before the village: the battle is played again
    // The saved data survives the reopening, and with it the knowledge that the reward was given.
    // The tutorial itself is not finished yet, which is why the battle comes up a second time.
    EXPECT_FLOAT_EQ(SaveData::Money(), paid) << "a second reward";
    while (ActiveName() != "Step_GoVillage") Manager()->NextTutorial();
    Run(2);
    // The village step is completed through its hand, not skipped, and this marks the tutorial as
    // finished before the scene is opened once more.
    ASSERT_TRUE(FollowHand());
    EXPECT_TRUE(SaveData::IsTutorialFinished());
    Open("Tutorial_1");
    // Holds whether the scene has no manager at all or one without an active step. The lookups
    // below then tell that the normal start button is there and the tutorial canvas is not.
    EXPECT_EQ(Active(), nullptr);
    EXPECT_NE(engine->FindObjectByName("StartButton"), nullptr);
    EXPECT_EQ(engine->FindObjectByName("CanvasTutorial"), nullptr);
}

// Covers both scenes: an upgrade that costs more than the player has, then a structure that can be
// paid for in part.
TEST_F(TutorialSceneTest, LessonsThePlayerCannotPayForArePassedOver) {
    Open("Tutorial_1");
    while (ActiveName() != "Step_OpenUpgrade") Manager()->NextTutorial();
    SaveData::SetMoney(100);
    // The hand of this step appears after half a second, so it cannot be followed earlier.
    RunSeconds(0.6f);
    ASSERT_TRUE(FollowHand());
    RunSeconds(0.2f);
    EXPECT_EQ(ActiveName(), "Step_GoVillage");
    EXPECT_EQ(Spawner(0)->level(), 1);
    // A lesson that is passed over must still undo its changes to the board. A collider left
    // disabled would make the slot deaf to taps.
    EXPECT_TRUE(Spawner(0)->mergeSlot->GetComponent<hf::Collider>()->enabled()) << "the board is given back";

    SaveData::SetResource(10);  // the first structure takes more
    Open("Tutorial_2");
    ASSERT_TRUE(FollowHand());
    // Taps go on until the step gives way, at most 30 of them. It ends here because the resource
    // has run out and not because the structure is complete, so the tutorial cannot get stuck on
    // it.
    for (int taps = 0; taps < 30 && ActiveName() == "Step_CompleteConstruction"; ++taps) ASSERT_TRUE(FollowHand());
    EXPECT_EQ(SaveData::Resource(), 0);
    EXPECT_EQ(ActiveName(), "Step_StartBattle");
}

// ---- each step's completion, in a scene of its own over the battle board

struct StepCase {
    // Also serves as the tutorial message and in failure output, and the test's name is derived
    // from it.
    const char* name;
    /// Adds the step to the manager's scene, wired to the board.
    std::function<TutorialStepChecker*(content::BattleRefs&)> make;
    /// Does what the step waits for.
    std::function<void(TutorialSceneTest&, content::BattleRefs&)> act;
};

// GoogleTest finds this overload through the namespace of StepCase and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepCompletionTest : public TutorialSceneTest, public ::testing::WithParamInterface<StepCase> {};

// The manager gets a single step, so completing it finishes the whole tutorial and sets the flag
// saved under the key. That flag is the final check, the same for all cases.
TEST_P(StepCompletionTest, CompletesOnWhatItWaitsForAndNotBefore) {
    const StepCase& c = GetParam();
    // Declared outside the builder because the action needs the same references after the scene
    // has been loaded.
    content::BattleRefs refs;
    engine->LoadSceneNow(0);
    LoadTestScene([&](hf::Scene& scene) {
        refs = content::BuildBattle(scene, content::BattleLevel{.tutorial = true});
        content::TutorialOverlay overlay = content::BuildTutorialOverlay(400);
        auto* m = hf::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        m->tutorialKey = "Test";
        m->hand = &content::TutorialHandPrefab();
        m->CanvasTutorial = overlay.canvas;
        m->CanvasHand = overlay.handCanvas;
        m->messageField = overlay.message;
        TutorialStepChecker* step = c.make(refs);
        // Kept off until the manager makes it the active step. Left on, it could start by itself
        // before the manager is ready.
        step->SetEnabled(false);
        m->tutorials.push_back(Tutorial{.message = c.name, .stepChecker = step});
    });
    Settle();
    // This is the "not before" half of the test: the step must still be waiting before the action
    // begins.
    ASSERT_NE(Active(), nullptr);
    c.act(*this, refs);
    Run(3);
    EXPECT_TRUE(SaveData::GetBool("Test")) << c.name << " did not complete";
}

// World point of the slot on spawner i, counted from 0. It is both where a tap buys an egg and
// where that egg then lies.
hf::Vec3 EggAt(content::BattleRefs& r, int i) { return r.board.spawnerSlots[size_t(i)]->mergeSlot->anchor().position(); }

INSTANTIATE_TEST_SUITE_P(
    Steps, StepCompletionTest,
    ::testing::Values(
        StepCase{"BuyEgg",
                 [](content::BattleRefs& r) {
                     auto* s = hf::GameObject::Create("Step")->AddComponent<BuyEgg>();
                     s->eggSlot = r.board.spawnerSlots[0];
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs&) { ASSERT_TRUE(t.FollowHand()); }},
        StepCase{"BuyEggNew",
                 [](content::BattleRefs& r) {
                     auto* s = hf::GameObject::Create("Step")->AddComponent<BuyEggNew>();
                     s->eggSlot = r.board.spawnerSlots[0];
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs&) { ASSERT_TRUE(t.FollowHand()); }},
        StepCase{"BuyEgg2New",
                 [](content::BattleRefs& r) {
                     // The second egg needs a second open slot. This case tests the purchase of
                     // eggs, so the slot is unlocked directly and not bought.
                     r.board.spawnerSlots[1]->Unlock();
                     auto* s = hf::GameObject::Create("Step")->AddComponent<BuyEgg2New>();
                     s->eggSlots = {r.board.spawnerSlots[0], r.board.spawnerSlots[1]};
                     s->playerBase = &r.playerBase->gameObject();
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs&) {
                     ASSERT_TRUE(t.FollowHand());
                     EXPECT_NE(t.Active(), nullptr) << "one egg is not two";
                     ASSERT_TRUE(t.FollowHand());
                 }},
        StepCase{"BuySlotNew",
                 [](content::BattleRefs& r) {
                     auto* s = hf::GameObject::Create("Step")->AddComponent<BuySlotNew>();
                     s->slot = r.board.spawnerSlots[1];
                     // These slots are hidden while the lesson runs and come back when it ends, as
                     // the action checks on both sides of the purchase.
                     s->eggSlots = {r.board.spawnerSlots[2]};
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs& r) {
                     EXPECT_FALSE(r.board.spawnerSlots[2]->gameObject().activeSelf());
                     ASSERT_TRUE(t.FollowHand());
                     t.Frames(2);
                     EXPECT_TRUE(r.board.spawnerSlots[2]->gameObject().activeSelf());
                 }},
        StepCase{"MergeEggsNew",
                 [](content::BattleRefs& r) {
                     r.board.spawnerSlots[1]->Unlock();
                     auto* s = hf::GameObject::Create("Step")->AddComponent<MergeEggsNew>();
                     // The order gives the drag its direction: from the first object to the
                     // second.
                     s->slots = {&r.board.spawnerSlots[0]->mergeSlot->anchor().gameObject(),
                                 &r.board.spawnerSlots[1]->mergeSlot->anchor().gameObject()};
                     s->playerBase = &r.playerBase->gameObject();
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs& r) {
                     // The step began on an empty board, so the pair has to be bought before there
                     // is anything to merge.
                     t.TapAt(EggAt(r, 0));
                     t.TapAt(EggAt(r, 1));
                     t.Frames(2);
                     t.Active()->OnEnable();  // the drag is drawn over the eggs now there
                     ASSERT_TRUE(t.FollowHand());
                 }},
        StepCase{"BreakEgg",
                 [](content::BattleRefs& r) {
                     auto* s = hf::GameObject::Create("Step")->AddComponent<BreakEgg>();
                     // The first entry is the slot the egg is taken from, the second the nest it
                     // is dropped on.
                     s->slots = {&r.board.spawnerSlots[0]->mergeSlot->anchor().gameObject(),
                                 r.playerBase->eggPosition.get()};
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs& r) {
                     t.TapAt(EggAt(r, 0));
                     ASSERT_TRUE(t.FollowHand());
                 }},
        StepCase{"SpeedUpNew",
                 [](content::BattleRefs& r) {
                     auto* s = hf::GameObject::Create("Step")->AddComponent<SpeedUpNew>();
                     s->speedButton = &r.board.speedButton->gameObject();
                     s->upgradeButton = r.board.upgradeButton;
                     s->slotColliders = {r.board.spawnerSlots[0]->mergeSlot->GetComponent<hf::Collider>()};
                     // The button's handler may outlive the step, so it captures a Ref and tests
                     // it before passing the click on.
                     hf::Ref<SpeedUpNew> ref(s);
                     r.board.speedButton->onClick.Connect([ref] {
                         if (ref) ref->Click();
                     });
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs& r) {
                     // The upgrade button is locked for the length of the lesson and is free again
                     // after the sixth tap.
                     EXPECT_FALSE(r.board.upgradeButton->interactable);
                     for (int i = 0; i < 5; ++i) ASSERT_TRUE(t.FollowHand());
                     EXPECT_NE(t.Active(), nullptr) << "five taps are not six";
                     ASSERT_TRUE(t.FollowHand());
                     EXPECT_TRUE(r.board.upgradeButton->interactable);
                 }},
        StepCase{"StartTutorialNew",
                 [](content::BattleRefs& r) {
                     auto* s = hf::GameObject::Create("Step")->AddComponent<StartTutorialNew>();
                     s->eggSlot = r.board.spawnerSlots[0];
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs&) {
                     // The cast holds because this case's step is the sole one in the manager. The
                     // click is delivered by a call, not by the pointer.
                     static_cast<StartTutorialNew*>(t.Active())->Click();
                 }},
        StepCase{"UpgradeSlotNew reached by any means",
                 [](content::BattleRefs& r) {
                     // Set before the step starts, so that it waits for the upgrade and is not
                     // passed over as too expensive.
                     SaveData::SetMoney(1000);
                     auto* s = hf::GameObject::Create("Step")->AddComponent<UpgradeSlotNew>();
                     s->eggSlot = r.board.spawnerSlots[0];
                     return s;
                 },
                 [](TutorialSceneTest& t, content::BattleRefs& r) {
                     t.Frames(5);
                     EXPECT_NE(t.Active(), nullptr);
                     // Upgrades through the slot itself and not through the hand: the step must
                     // react to the slot's new state, however it came about.
                     r.board.spawnerSlots[0]->OpenUpgrade();
                     r.board.spawnerSlots[0]->Upgrade();
                 }}),
    [](const ::testing::TestParamInfo<StepCase>& info) {
        // Test names may not contain spaces, so other characters become underscores: the last case
        // turns into UpgradeSlotNew_reached_by_any_means. The names must stay distinct after this
        // replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Guards against one merge counting twice, first for the step that waits for it and then for the
// one that starts because of it.
TEST_F(TutorialSceneTest, TwoMergeStepsInARowNeedTwoMerges) {
    engine->LoadSceneNow(0);
    LoadTestScene([&](hf::Scene& scene) {
        content::BattleRefs refs = content::BuildBattle(scene, content::BattleLevel{.tutorial = true});
        auto* m = hf::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        m->tutorialKey = "Test";
        for (int i = 0; i < 2; ++i) {
            auto* s = hf::GameObject::Create("Merge" + std::to_string(i))->AddComponent<MergeEggs>();
            // Both steps start switched off. If the second were already listening, it would see
            // the first merge too.
            s->SetEnabled(false);
            m->tutorials.push_back(Tutorial{.message = "", .stepChecker = s});
        }
        refs.board.spawnerSlots[1]->Unlock();
        refs.board.slotManager->RewardedEggSlotTemplate = nullptr;  // keeps both spawners free
    });
    Settle();
    // Buys an egg on each spawner and drags the first onto the second, so the merged egg stays on
    // spawner 1. Both slots must be empty beforehand.
    auto mergeTwoEggs = [&] {
        TapWorld(Spawner(0)->mergeSlot->anchor().position());
        TapWorld(Spawner(1)->mergeSlot->anchor().position());
        Drag(Spawner(0)->mergeSlot->anchor().position() + hf::Vec3{0, 0.3f, 0}, Spawner(1)->mergeSlot->anchor().position());
        Run(2);
    };
    mergeTwoEggs();
    EXPECT_EQ(ActiveName(), "Merge1");
    // Clear the way for the next pair.
    Drag(Spawner(1)->mergeSlot->anchor().position() + hf::Vec3{0, 0.3f, 0},
         engine->FindObjectByName("MergeSlot0_0")->transform().position());
    // With the merged egg moved to the board, spawner 1 can take a new egg again. This second
    // merge finishes the last step and so sets the saved flag.
    mergeTwoEggs();
    EXPECT_TRUE(SaveData::GetBool("Test"));
}

}  // namespace
}  // namespace battletest
