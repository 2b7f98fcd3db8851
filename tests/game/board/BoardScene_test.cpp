// The board of the content, played through the pointer: taps buy, drags move and merge.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "content/EngineSetup.h"
#include "content/data/LoadEggs.h"
#include "content/prefabs/Battlefield.h"
#include "content/prefabs/Board.h"
#include "content/prefabs/Eggs.h"
#include "content/prefabs/Prefabs.h"
#include "game/battle/Base.h"
#include "game/battle/Creature.h"
#include "game/board/Egg.h"
#include "game/board/EggTime.h"
#include "game/board/Mergeable.h"
#include "game/board/SaveUpgradeableSlot.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/SocketBlock.h"
#include "game/board/Speeder.h"
#include "game/board/UpgradeableSlot.h"
#include "game/framework/SaveData.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/PerspectiveViewport.h"
#include "platform/physics/Layers.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace boardtest {
namespace {

// Runs the board built by the content code in an engine set up by that same code. Tests aim the
// pointer at world positions taken from the built objects, so they depend on the camera placed
// here as well as on colliders and layers.
class BoardSceneTest : public hf::test::EngineFixture {
protected:
    BoardSceneTest() {
        content::ConfigureEngine(*engine);
        auto camera = std::make_unique<hf::PerspectiveViewport>();
        // Above and behind the board, looking up the lane: the board fills the lower part of the screen.
        camera->position = {0, 10, -9.5f};
        // The view drops 10 while it goes 12 forward, so from height 10 at z -9.5 its centre meets
        // the ground at z 2.5.
        camera->rotation = hf::Quat::LookRotation(hf::Vec3{0, -10, 12}.Normalized());
        engine->input().SetViewport(std::move(camera));
        engine->services().haptics = std::make_unique<hf::RecordingHaptics>();
    }
    // Layer names are static and outlive the engine, so they are cleared here to keep them out of
    // the next test.
    ~BoardSceneTest() override { hf::Layers::Reset(); }

    // The configuration is captured by value because the builder is a stored callback. `board` is
    // filled when the scene is built, so tests may use it only after this call.
    void LoadBoardScene(content::BoardConfig config = {}) {
        LoadTestScene([this, config](hf::Scene&) { board = content::BuildBoard(nullptr, config); });
        Run(2);
    }

    void TapUi(hf::Button* button) { Tap(hf::RectTransform::ScreenRectOf(button->gameObject()).center()); }
    Slot* MergeSlotOf(int spawner) { return board.spawnerSlots[size_t(spawner)]->mergeSlot.get(); }
    // The point to tap or drop on when the slot is empty. Once an egg stands there, `EggAt` aims
    // at its body instead.
    hf::Vec3 Top(Slot* s) { return s->anchor().position(); }
    /// Where the egg in `s` is, half-way up its shell.
    hf::Vec3 EggAt(Slot* s) { return s->anchor().position() + hf::Vec3{0, 0.3f, 0}; }
    // Returns -1 for an empty slot, so a comparison with a level also proves that an egg is there.
    int EggLevel(Slot* s) { return s->active ? s->active->level : -1; }

    content::BoardRefs board;
};

TEST_F(BoardSceneTest, BuyTwoEggsByTappingAndMergeThemByDragging) {
    LoadBoardScene();
    Slot* spawner = MergeSlotOf(0);
    Slot* target = board.mergeSlots[1].get();
    ASSERT_EQ(SaveData::Money(), 500);

    // With the first egg at 20, the two purchases take the money from 500 to 480 and then to 460.
    TapWorld(Top(spawner));
    ASSERT_EQ(EggLevel(spawner), 0);
    EXPECT_EQ(SaveData::Money(), 500 - content::FindEggSpec(0).price);

    // The bought egg moves to an empty merge slot; the spawner sells a second one.
    Drag(EggAt(spawner), Top(target));
    EXPECT_TRUE(spawner->IsAvailable());
    ASSERT_EQ(EggLevel(target), 0);
    TapWorld(Top(spawner));
    ASSERT_EQ(EggLevel(spawner), 0);
    EXPECT_EQ(SaveData::Money(), 500 - 2 * content::FindEggSpec(0).price);

    // Dropped at the height of the other egg's body, since the target is now occupied. Two eggs of
    // level 0 become one of level 1.
    Drag(EggAt(spawner), EggAt(target));
    Run(1);
    EXPECT_TRUE(spawner->IsAvailable());
    ASSERT_EQ(EggLevel(target), 1);
    // Comparing templates shows that the result was made from the level 1 egg, not a level 0 egg
    // with a raised number.
    EXPECT_EQ(target->active->gameObject().prefab(), &content::EggPrefab(1));
    RunSeconds(0.5f);  // the merged egg rests on its slot
    hf::Vec3 rest = target->active->transform().position();
    EXPECT_NEAR((rest - Top(target)).Length(), 0, 1e-3f);
    int eggs = 0;
    // Objects waiting to be destroyed may still be found, so they are left out. Both source eggs
    // must be gone, leaving the merged one.
    for (Egg* e : engine->FindObjectsOfType<Egg>())
        if (!e->gameObject().IsDestroyQueued()) ++eggs;
    EXPECT_EQ(eggs, 1);
}

TEST_F(BoardSceneTest, AnEggLetGoOverNothingGlidesBack) {
    LoadBoardScene();
    Slot* spawner = MergeSlotOf(0);
    TapWorld(Top(spawner));
    // Read before the drag, because this resting place is what the egg must return to.
    hf::Vec3 home = spawner->active->transform().position();
    Drag(EggAt(spawner), {6, 0, 4});
    RunSeconds(0.3f);
    EXPECT_EQ(EggLevel(spawner), 0);
    EXPECT_NEAR((spawner->active->transform().position() - home).Length(), 0, 1e-3f);
}

TEST_F(BoardSceneTest, AnEggLetGoOverThePlayersBaseHatchesThere) {
    hf::Ref<Base> base;
    // Built by hand rather than with `LoadBoardScene`, because the base needs a lane and the board
    // has to be moved in front of it.
    LoadTestScene([&](hf::Scene&) {
        hf::Spline* lane = content::battlefield::BuildLane();
        base = content::battlefield::BuildPlayerBase(*lane);
        // The board lies in front of the base, towards the camera.
        hf::GameObject* place = hf::GameObject::Create("BoardPlace");
        // The camera looks towards growing z, so taking 1.4 off brings the board nearer to it than
        // the base.
        place->transform().SetPosition({0, 0, content::battlefield::kPlayerBaseZ - 1.4f});
        board = content::BuildBoard(&place->transform());
    });
    Run(2);
    Slot* spawner = MergeSlotOf(0);
    TapWorld(Top(spawner));
    ASSERT_EQ(EggLevel(spawner), 0);
    // Taken before the drag, since the spawner's slot lets go of the egg on the drop. The
    // reference then shows that the same egg survived and sits in the base.
    hf::Ref<Egg> egg(spawner->active->GetComponent<Egg>());

    Drag(EggAt(spawner), base->transform().position() + hf::Vec3{0, 1.6f, 0});
    EXPECT_TRUE(spawner->IsAvailable());
    ASSERT_TRUE(egg);
    EXPECT_EQ(base->CurrentEgg(), egg.get());
    EXPECT_TRUE(egg->playerSlot);
    EXPECT_TRUE(egg->eggtime->eggTimeBG->activeSelf());
    // Long enough for the egg's timer to run out, and the count demands exactly one creature from
    // one egg.
    RunSeconds(2.1f);
    EXPECT_EQ(engine->FindObjectsOfType<Creature>().size(), 1u);
}

TEST_F(BoardSceneTest, TapsBuyASlotAndTheSocketBlock) {
    // A price of 0 gives a slot that is bought from the start, while 250 leaves the second one
    // locked.
    LoadBoardScene({.spawnerPrices = {0, 250}, .socketBlockPrice = 300});
    UpgradeableSlot* second = board.spawnerSlots[1].get();
    ASSERT_FALSE(second->Unlocked());
    EXPECT_EQ(second->lockPriceField->text, "250 $");
    TapWorld(second->lockSlot->transform().position() + hf::Vec3{0, 0.2f, 0});
    EXPECT_TRUE(second->Unlocked());
    EXPECT_EQ(SaveData::Money(), 250);
    // Once bought, the slot shows the price of the egg it sells, no longer its own.
    EXPECT_EQ(second->slotPriceText->text, "20 $");

    SocketBlock* block = board.socketBlocks[0].get();
    Slot* covered = block->slots[0].get();
    EXPECT_FALSE(covered->Unlocked());
    EXPECT_EQ(block->priceText->text, "$300");
    // Only 250 is left after the slot, so the money is set to exactly the block's price. Having
    // just enough must be accepted, and it leaves 0.
    SaveData::SetMoney(300);
    TapWorld(block->transform().position() + hf::Vec3{0, 0.4f, 0});
    EXPECT_TRUE(covered->Unlocked());
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_EQ(SaveData::Money(), 0);
}

TEST_F(BoardSceneTest, TheSpeedButtonBoostsForASecond) {
    LoadBoardScene();
    TapUi(board.speedButton.get());
    EXPECT_EQ(Speeder::Speed(), 2);
    // The extra tenth of a second carries the check past the end of the boost.
    RunSeconds(1.1f);
    EXPECT_EQ(Speeder::Speed(), 1);
}

TEST_F(BoardSceneTest, TheUpgradeToggleOpensAndClosesEveryBoughtSlotsPanel) {
    // Two slots bought from the start and one locked, to show that the toggle passes over slots
    // not yet bought.
    LoadBoardScene({.spawnerPrices = {0, 0, 250}});
    TapUi(board.upgradeButton.get());
    for (int i : {0, 1}) EXPECT_TRUE(board.spawnerSlots[size_t(i)]->upgradeSlot->activeSelf());
    EXPECT_FALSE(board.spawnerSlots[2]->upgradeSlot->activeSelf()) << "not bought";
    SaveData::SetMoney(1000);
    // Tapping the open panel buys the upgrade: 250 is paid from 1000, even though this slot itself
    // was free.
    TapWorld(board.spawnerSlots[0]->upgradeSlot->transform().position() + hf::Vec3{0, 0.2f, 0});
    EXPECT_EQ(board.spawnerSlots[0]->level(), 2);
    EXPECT_EQ(SaveData::Money(), 750);
    TapUi(board.upgradeButton.get());
    for (int i : {0, 1}) EXPECT_FALSE(board.spawnerSlots[size_t(i)]->upgradeSlot->activeSelf());
    EXPECT_TRUE(MergeSlotOf(0)->gameObject().activeSelf());
}

TEST_F(BoardSceneTest, TheBoardHasDistinctIdentitiesAndEggs) {
    LoadBoardScene();
    EXPECT_EQ(board.slotManager->slots.size(), 4u + 8u + 4u);
    EXPECT_EQ(board.slotManager->slots[0].get(), MergeSlotOf(0)) << "spawner slots come first";
    std::vector<std::string> ids;
    for (auto* s : engine->FindObjectsOfType<SaveUpgradeableSlot>(true)) ids.push_back(s->saveId);
    // The comparison includes order. Two slots with one identity would share a record and
    // overwrite each other's state.
    EXPECT_EQ(ids, (std::vector<std::string>{"Board/UpgradeableSlot/0", "Board/UpgradeableSlot/1",
                                             "Board/UpgradeableSlot/2", "Board/UpgradeableSlot/3"}));
    // A released egg looks for slots and the base, not for other placeables, so an egg standing on
    // a slot does not count as a target itself.
    EXPECT_FALSE(board.eggDropMask.Contains(board.placeableLayer));
    EXPECT_TRUE(board.eggDropMask.Contains(board.slotLayer));
    EXPECT_TRUE(board.eggDropMask.Contains(hf::Layers::NameToLayer("Base")));

    // Every level looks different, leads to the next and hatches its own creature.
    std::vector<hf::Color> shells;
    for (int level = 0; level < content::kEggLevels; ++level) {
        hf::GameObject* egg = hf::Instantiate(content::EggPrefab(level));
        auto* m = egg->GetComponent<Mergeable>();
        EXPECT_EQ(m->level, level);
        // The chain ends at the last level, whose `next` must be null.
        EXPECT_EQ(m->next, level + 1 < content::kEggLevels ? &content::EggPrefab(level + 1) : nullptr);
        EXPECT_EQ(egg->GetComponent<Egg>()->creatureTemplate, &content::PlayerCreaturePrefab(level));
        EXPECT_GE(egg->transform().childCount(), Egg::kStages);
        // The first child of an egg carries the shell, whose colour is collected to compare the
        // levels.
        shells.push_back(egg->transform().GetChild(0)->gameObject().GetComponent<hf::ShapeRenderer>()->color);
        hf::GameObject* enemy = hf::Instantiate(content::EnemyEggPrefab(level));
        EXPECT_EQ(enemy->GetComponent<Egg>()->creatureTemplate, &content::EnemyCreaturePrefab(level));
    }
    // Compares each pair once, so two levels that share a colour are both named in the failure.
    for (size_t i = 0; i < shells.size(); ++i)
        for (size_t j = i + 1; j < shells.size(); ++j) EXPECT_NE(shells[i], shells[j]) << i << " " << j;
}

TEST_F(BoardSceneTest, TheEggDataFileLoadsAndADamagedOneFallsBack) {
    hf::LogCapture log;
    content::LoadEggs(engine->assets(), hf::AssetsDir() / "data");
    // The message is evaluated only if the check fails, so `front()` is not called on an empty
    // log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(content::FindEggSpec(1).price, 60);

    // The process id keeps test processes that run at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("hf_eggs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::FILE* f = std::fopen((dir / "eggs.json").c_str(), "w");
        // Entry 0 has two bad members, entry 1 lacks its colour, and from level 2 on there are no
        // entries.
        std::fputs(R"({"eggs": [{"price": -5, "color": "red"}, {"price": 99}]})", f);
        std::fclose(f);
    }
    hf::AssetDatabase db;
    log.Clear();
    content::LoadEggs(db, dir);
    EXPECT_TRUE(log.Contains("eggs.json: eggs[0]: \"price\" must be at least 0"));
    EXPECT_TRUE(log.Contains("eggs.json: eggs[0]: \"color\" must look like #RRGGBB"));
    EXPECT_TRUE(log.Contains("eggs.json has no level 2; using the built-in egg."));
    // Fallback works member by member: the refused -5 gives way to the built-in 20, while the good
    // 99 is kept. Levels without an entry are still filled in, so the count is complete.
    EXPECT_EQ(db.Find<content::EggSpec>("egg/0")->price, 20);
    EXPECT_EQ(db.Find<content::EggSpec>("egg/1")->price, 99);
    EXPECT_EQ(db.All<content::EggSpec>().size(), size_t(content::kEggLevels));

    // Overwrites the file with JSON that ends too early, so nothing in it can be used.
    std::FILE* f = std::fopen((dir / "eggs.json").c_str(), "w");
    std::fputs("{\"eggs\": [", f);
    std::fclose(f);
    // A fresh database, so eggs from the previous load cannot make the last check pass.
    hf::AssetDatabase broken;
    log.Clear();
    content::LoadEggs(broken, dir);
    EXPECT_TRUE(log.Contains("eggs.json"));
    EXPECT_EQ(broken.Find<content::EggSpec>("egg/7")->price, 29000);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace boardtest
