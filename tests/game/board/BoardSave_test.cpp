/*
 * Checks that slot levels and eggs survive a change of scene, that purchases and merges are stored
 * at once, and that damaged records are refused. LoadSavedBoard builds a board whose saving
 * components carry fixed ids; loading a second board unloads the first, which saves it, and the
 * new components then read the same records. An upgradeable slot's egg appears both in its own
 * record and in the one for the whole board, while a plain slot's egg is only in the latter. Tests
 * either seed records before loading or read them afterwards with Record.
 */
#include <functional>
#include <gtest/gtest.h>

#include "game/board/EggSlotOffer.h"
#include "game/board/SaveSlots.h"
#include "game/board/SaveUpgradeableSlot.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"
#include "platform/storage/SaveService.h"
#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

class BoardSaveTest : public BoardFixture {
protected:
    // Six eggs have levels 0 to 5, so 5 is the last egg wherever a saved level is beyond the list.
    BoardSaveTest() : chain(6) {
        auto service = std::make_unique<hf::SaveService>(std::make_unique<hf::SaveRecordStore>(), 0.0f);
        // Taken before the move: the engine's services own the object from then on, and this is
        // only a view of it.
        saves = service.get();
        engine->services().saves = std::move(service);
        saves->Attach(*engine);
    }
    // Runs before the base fixture's destructor, so the service is detached while the engine still
    // exists.
    ~BoardSaveTest() override { saves->Detach(); }

    /// Four upgradeable slots (the first bought in the scene data), two plain slots and the board
    /// record, with identities that do not depend on the scene.
    void LoadSavedBoard(const std::string& scenePath) {
        // The vector belongs to the fixture, so without this a second load would append and
        // slots[0] would still mean the first scene's slot.
        slots.clear();
        LoadTestScene(
            [this](hf::Scene&) {
                // LoadBoard takes no scene path, so the manager and its container are made here;
                // there is no AudioManager in this scene.
                hf::GameObject* managerObject = hf::GameObject::Create("SlotManager");
                manager = managerObject->AddComponent<SlotManager>();
                container = hf::GameObject::Create("Container");
                manager->parent = container.get();
                for (int i = 0; i < 4; ++i) {
                    // Only slot 0 starts at level 1. The others start at level 0, which means
                    // locked, so an unlocked slot 1, 2 or 3 after a load can only come from a
                    // record.
                    UpgradeableSlot* s = MakeUpgradeableSlot("Spawner" + std::to_string(i), {float(i), 0, 0},
                                                             100, i == 0 ? 1 : 0, chain);
                    auto* save = s->gameObject().AddComponent<SaveUpgradeableSlot>();
                    save->slot = s;
                    save->saveId = "Board/UpgradeableSlot/" + std::to_string(i);
                    slots.emplace_back(s);
                }
                // Creation order sets the order in the board record: entries 0 to 3 are the merge
                // slots, 4 is Plain1 and 5 is Plain2.
                plain1 = MakeSlot("Plain1", {0, 0, 2});
                plain2 = MakeSlot("Plain2", {1, 0, 2});
                auto* board = hf::GameObject::Create("BoardSave")->AddComponent<SaveSlots>();
                board->manager = manager;
                board->eggs = &chain.setting;
                board->saveId = "Board/Slots";
                boardSave = board;
            },
            scenePath);
        Run(1);
    }
    // Looks in the store and not at the components, so a test sees what has really been written.
    std::optional<std::string> Record(const std::string& id) { return saves->records().Get(id); }

    // The spawners and the board's save component hold pointers into it, so one chain serves every
    // scene a test loads.
    EggChain chain;
    hf::SaveService* saves = nullptr;
    std::vector<hf::Ref<UpgradeableSlot>> slots;
    hf::Ref<Slot> plain1, plain2;
    hf::Ref<SaveSlots> boardSave;
};

TEST_F(BoardSaveTest, RecordsHaveExactlyTheirMembersInOrder) {
    EXPECT_EQ((UpgradeableSlotData{2, 3}.ToJson()), R"({"level":2,"activeEgg":3})");
    EXPECT_EQ((SlotsData{{1, 2, -1, -1}}.ToJson()), R"({"slots":[1,2,-1,-1]})");
    EXPECT_EQ(SlotsData{}.ToJson(), R"({"slots":[]})");
    // The second text has another order, extra spaces and an unknown member, and must still give
    // the same data: members are found by name.
    for (const char* text : {R"({"level":2,"activeEgg":3})", R"({ "activeEgg" : 3, "level" : 2, "x": true })"}) {
        auto parsed = UpgradeableSlotData::FromJson(text, nullptr);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, (UpgradeableSlotData{2, 3}));
    }
    // Negative numbers are not refused as such: -4 passes as a level, and -1 is the mark for no
    // egg.
    auto negative = UpgradeableSlotData::FromJson(R"({"level":-4,"activeEgg":-1})", nullptr);
    ASSERT_TRUE(negative);
    EXPECT_EQ(*negative, (UpgradeableSlotData{-4, -1}));
}

TEST_F(BoardSaveTest, RecordsWithNumbersBeyondTheirRangeAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text breaks a different limit, and `reason` must appear in the error. 1e999 does not
    // fit a double, so the whole record is blamed; 1e300 fits a double but no integer; 99999 fits
    // an int but is too high for a level; 18446744073709551615 is 2^64 - 1, which would turn into
    // -1 if it wrapped; -7 lies below the -1 that means empty.
    const Case slotCases[] = {
        {R"({"level":1e999,"activeEgg":1})", "record"},
        {R"({"level":2,"activeEgg":1e300})", "activeEgg"},
        {R"({"level":99999,"activeEgg":1})", "level"},
        {R"({"level":18446744073709551615,"activeEgg":1})", "level"},
        {R"({"level":2,"activeEgg":-7})", "activeEgg"},
    };
    for (const Case& c : slotCases) {
        std::string error;
        EXPECT_FALSE(UpgradeableSlotData::FromJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    // 3e9 is a valid double but exceeds the largest 32-bit int, 2147483647. One bad entry refuses
    // the whole list, even with a good one before it.
    for (const char* text : {R"({"slots":[1,1e999]})", R"({"slots":[1,3e9]})"}) {
        std::string error;
        EXPECT_FALSE(SlotsData::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(BoardSaveTest, TheBoardComesBackInTheNextBattleScene) {
    LoadSavedBoard("Scenes/Level_1.scene");
    SaveData::SetMoney(100000);
    slots[0]->Upgrade();
    slots[0]->Upgrade();  // level 3
    slots[0]->spawner->SpawnFree(5);
    slots[1]->Unlock();  // bought, empty
    slots[2]->Unlock();
    // -1 asks for the slot's own egg; at level 1 that is entry 0, which the table below expects
    // for slot 2.
    slots[2]->spawner->SpawnFree(-1);

    LoadSavedBoard("Scenes/Level_2.scene");  // unloading the first scene saved it

    EXPECT_EQ(Record("Board/UpgradeableSlot/0"), R"({"level":3,"activeEgg":5})");
    EXPECT_EQ(Record("Board/UpgradeableSlot/1"), R"({"level":1,"activeEgg":-1})");
    EXPECT_EQ(Record("Board/UpgradeableSlot/3"), R"({"level":0,"activeEgg":-1})");
    struct Expect {
        int level;
        int egg;  // -1: empty
        bool unlocked;
    };
    const Expect expected[] = {{3, 5, true}, {1, -1, true}, {1, 0, true}, {0, -1, false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        UpgradeableSlot* s = slots[size_t(i)].get();
        EXPECT_TRUE(s->IsLoaded());
        EXPECT_EQ(s->level(), expected[i].level);
        EXPECT_EQ(s->Unlocked(), expected[i].unlocked);
        // The views must follow the record too: a bought slot shows its merge slot and hides the
        // lock, whatever the scene was built with.
        EXPECT_EQ(s->mergeSlot->gameObject().activeSelf(), expected[i].unlocked);
        EXPECT_EQ(s->lockSlot->activeSelf(), !expected[i].unlocked);
        EXPECT_FALSE(s->upgradeSlot->activeSelf());
        Placeable* egg = s->mergeSlot->active.get();
        EXPECT_EQ(egg ? egg->level : -1, expected[i].egg);
    }
    EXPECT_EQ(slots[0]->slotLevelText->text, "LEVEL 3");
}

// With autosave off, only the purchase itself can have written these.
TEST_F(BoardSaveTest, EachPurchaseIsInTheRecordsTheMomentItIsMade) {
    LoadSavedBoard("Scenes/Level_1.scene");
    SaveData::SetMoney(100000);
    struct Step {
        const char* name;
        std::function<void()> buy;
        const char* id;
        const char* record;
    };
    // The steps build on one another and must run in this order: slot 1 has to be unlocked before
    // it can sell an egg. The last step buys nothing; it checks that the egg step also updated the
    // board record, where entry 1 is slot 1's merge slot.
    const Step steps[] = {
        {"upgrade", [&] { slots[0]->Upgrade(); }, "Board/UpgradeableSlot/0", R"({"level":2,"activeEgg":-1})"},
        {"unlock", [&] { slots[1]->Unlock(); }, "Board/UpgradeableSlot/1", R"({"level":1,"activeEgg":-1})"},
        {"egg", [&] { slots[1]->spawner->Spawn(); }, "Board/UpgradeableSlot/1", R"({"level":1,"activeEgg":0})"},
        {"board", [] {}, "Board/Slots", R"({"slots":[-1,0,-1,-1,-1,-1]})"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        float before = SaveData::Money();
        step.buy();
        EXPECT_EQ(Record(step.id), step.record);
        // The board step spends nothing, so the check that money went down leaves it out.
        if (std::string_view(step.name) != "board") {
            EXPECT_LT(SaveData::Money(), before);
        }
    }
}

// The new maximum egg level and the missions are stored as the merge happens: the board must be
// too, or a kill in between hands back both eggs with the merge already counted.
TEST_F(BoardSaveTest, AMergeIsInTheRecordsTheMomentItIsMade) {
    LoadSavedBoard("Scenes/Level_1.scene");
    PutEgg(*plain1, chain, 2);
    PutEgg(*plain2, chain, 2);
    // Dropping one level 2 egg on the other makes a level 3 egg in the receiving slot, so entry 5
    // becomes 3 and entry 4 is empty. Nothing here calls SaveAll; the merge itself must have
    // caused the write.
    plain2->Place(plain1->active->gameObject());
    EXPECT_EQ(SaveData::MaxEggLevel(), 3);
    EXPECT_EQ(Record("Board/Slots"), R"({"slots":[-1,-1,-1,-1,-1,3]})");
}

TEST_F(BoardSaveTest, EveryEggOfTheBoardComesBackInTheNextScene) {
    LoadSavedBoard("Scenes/Level_1.scene");
    SaveData::SetMoney(1000);
    slots[0]->spawner->SpawnFree(1);
    slots[1]->Unlock();
    slots[1]->spawner->SpawnFree(2);
    // This egg can only come back through the board record, whereas those in slots 0 and 1 are in
    // their own records as well. The comparison after the reload shows that two sources still give
    // one egg each.
    PutEgg(*plain2, chain, 4);
    EXPECT_EQ(boardSave->OnSave(), R"({"slots":[1,2,-1,-1,-1,4]})");

    LoadSavedBoard("Scenes/Level_2.scene");
    EXPECT_EQ(boardSave->OnSave(), R"({"slots":[1,2,-1,-1,-1,4]})") << "each egg once, none doubled";
    ASSERT_TRUE(plain2->active);
    EXPECT_EQ(plain2->active->level, 4);
    EXPECT_TRUE(plain1->IsAvailable());
}

TEST_F(BoardSaveTest, ABoardRecordOfAnotherLayoutFillsOnlyTheSlotsItHas) {
    // Five entries for a board of six slots: entry 4 reaches Plain1, and Plain2 has no entry and
    // stays empty.
    saves->records().Put("Board/Slots", R"({"slots":[-1,-1,-1,-1,7]})");
    LoadSavedBoard("Scenes/Level_1.scene");
    ASSERT_TRUE(plain1->active);
    EXPECT_EQ(plain1->active->level, 5) << "a level beyond the list is the last egg";
    EXPECT_TRUE(plain2->IsAvailable());
}

TEST_F(BoardSaveTest, ADamagedRecordIsLoggedAndTheSceneDefaultsStay) {
    // Four kinds of damage: a wrong type, text that is cut off, a missing member and a bad element
    // in a list.
    saves->records().Put("Board/UpgradeableSlot/0", R"({"level":"three","activeEgg":2})");
    saves->records().Put("Board/UpgradeableSlot/1", "{\"level\":4,");
    saves->records().Put("Board/UpgradeableSlot/2", R"({"level":2})");
    saves->records().Put("Board/Slots", R"({"slots":[1,"x"]})");
    // Opened before loading, because that is when the records are read and the damage is reported.
    hf::LogCapture log;
    LoadSavedBoard("Scenes/Level_1.scene");

    // Slot 0 falls back to the scene's level 1 and not to locked; the readable egg number beside
    // the bad level is not used either.
    EXPECT_EQ(slots[0]->level(), 1);
    EXPECT_TRUE(slots[0]->Unlocked());
    EXPECT_TRUE(slots[0]->mergeSlot->IsAvailable());
    for (int i : {1, 2}) {
        EXPECT_FALSE(slots[size_t(i)]->Unlocked());
        EXPECT_FALSE(slots[size_t(i)]->IsLoaded());
    }
    for (const char* id : {"Board/UpgradeableSlot/0", "Board/UpgradeableSlot/1", "Board/UpgradeableSlot/2"})
        EXPECT_TRUE(log.Contains(std::string("SaveUpgradeableSlot ") + id + ": damaged record")) << id;
    EXPECT_TRUE(log.Contains("SaveSlots Board/Slots: damaged record"));
    // The valid first entry is dropped along with the bad one, so half a board is never restored.
    EXPECT_TRUE(boardSave->data.slots.empty());
    // The damaged record stays until the next good save replaces it.
    EXPECT_EQ(Record("Board/UpgradeableSlot/1"), "{\"level\":4,");
    // Saving writes the state the slot is really in, locked and empty, over the damaged text.
    saves->SaveAll();
    EXPECT_EQ(Record("Board/UpgradeableSlot/1"), R"({"level":0,"activeEgg":-1})");
}

TEST_F(BoardSaveTest, ASavedEggBeyondTheListIsTheLastEgg) {
    // 40 passes the parser, which does not know the egg list; the limit to level 5 is applied when
    // the egg is created. The level of 2 also unlocks a slot that the scene builds locked.
    saves->records().Put("Board/UpgradeableSlot/1", R"({"level":2,"activeEgg":40})");
    LoadSavedBoard("Scenes/Level_1.scene");
    ASSERT_TRUE(slots[1]->mergeSlot->active);
    EXPECT_EQ(slots[1]->mergeSlot->active->level, 5);
}

// Does nothing when the offer starts, so the offer stays unanswered for as long as a test needs
// it.
struct HeldOffer : hf::Component, EggSlotOffer {
    void StartOffer(Slot&) override {}
};

// The egg of an unanswered rewarded egg-slot offer is not the player's: leaving the scene while
// it runs must not hand it over for nothing. Once the video is watched it is an egg like any other.
TEST_F(BoardSaveTest, AnEggStillOnOfferIsSavedAsNoEgg) {
    hf::Prefab overlay{"Overlay", [](hf::GameObject& root) { root.AddComponent<HeldOffer>(); }};
    LoadSavedBoard("Scenes/Level_1.scene");
    manager->RewardedEggSlotTemplate = &overlay;
    manager->SpawnRewardedEggSlot();
    // Slot 0 is the only bought upgradeable slot and comes before the plain ones, so the offer is
    // expected in its merge slot.
    Slot* offered = slots[0]->mergeSlot.get();
    ASSERT_TRUE(offered->active);
    EXPECT_FALSE(offered->Unlocked());

    LoadSavedBoard("Scenes/Level_2.scene");
    // Only the egg is held back; the slot's level is still saved.
    EXPECT_EQ(Record("Board/UpgradeableSlot/0"), R"({"level":1,"activeEgg":-1})");
    EXPECT_EQ(Record("Board/Slots"), R"({"slots":[-1,-1,-1,-1,-1,-1]})");
    EXPECT_TRUE(slots[0]->mergeSlot->IsAvailable());
    // The lock belonged to the offer and must not carry over into the next scene.
    EXPECT_TRUE(slots[0]->mergeSlot->Unlocked());

    // The new scene has a new manager, so the template has to be set again.
    manager->RewardedEggSlotTemplate = &overlay;
    manager->SpawnRewardedEggSlot();
    offered = slots[0]->mergeSlot.get();
    // Read from the egg rather than assumed, so the expected record holds for whichever level was
    // offered.
    const int level = offered->active->level;
    // Watched: the offer takes its overlay off the egg and unlocks the slot.
    auto* held = offered->active->gameObject().GetComponentInChildren<HeldOffer>(true);
    // Detaching takes the overlay out of the egg's children at once, whenever the Destroy below
    // takes effect.
    held->transform().SetParent(nullptr);
    engine->Destroy(&held->gameObject());
    offered->Unlock();
    saves->SaveAll();
    EXPECT_EQ(Record("Board/UpgradeableSlot/0"), "{\"level\":1,\"activeEgg\":" + std::to_string(level) + "}");
}

}  // namespace
}  // namespace boardtest
