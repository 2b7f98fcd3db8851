// The builder and its structures on small villages built in the test: holds, running out of
// resource, completions, progress, restored progress and the save record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/CameraManager.h"
#include "game/framework/CameraObject.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/OfferManager.h"
#include "game/meta/OfferSO.h"
#include "game/village/Builder.h"
#include "game/village/SaveStructure.h"
#include "game/village/Structure.h"
#include "game/village/Village.h"
#include "game/village/VillageDisplayer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::CameraSystem::CameraManager;
using ZarnokGame::CameraSystem::CameraObject;
using ZarnokGame::EventSystem::EventManager;

// Drives a Builder over villages described by block counts and reads the outcome from placed
// blocks, SaveData and a log of raised events. Build creates the scene, replays restored counts
// and runs one frame; the test then sets the resource, and Hold presses the build control. Placed
// and Count read the results. The order matters: restored counts must be in before the first
// frame, and events raised during setup are dropped so that counts cover just the test's own
// actions.
class BuilderTest : public GameFixture {
protected:
    // The observer captures this fixture and is held by EventManager, so it has to be cleared
    // before the fixture's members go away.
    ~BuilderTest() override { EventManager::SetObserver({}); }

    /// Villages of structures with these block counts; `restored` blocks already placed, in order.
    void Build(std::vector<std::vector<int>> villages, std::vector<int> restored = {}) {
        // Build may run several times in one test, so old structures are dropped here.
        // restoredCounts is only appended to, and a test that calls Build again clears it first.
        structures.clear();
        EventManager::SetObserver([this](std::string_view name, auto, const std::string& payload) {
            // An event with a payload is stored as "name:payload", for example "OnVillageFocus:0";
            // one without is stored as the bare name.
            events.push_back(std::string(name) + (payload.empty() ? "" : ":" + payload));
        });
        LoadTestScene([this, villages, restored](Scene&) {
            auto* offer = engine->assets().Add(std::make_unique<OfferSO>());
            offer->key = offer->name = "RV_Construction";
            auto* offers = GameObject::Create("OfferManager")->AddComponent<OfferManager>();
            offers->offers = {offer};
            auto* view = GameObject::Create("Focus")->AddComponent<CameraObject>();
            GameObject::Create("FocusRig", &view->gameObject())->AddComponent<VirtualCamera>();
            GameObject::Create("CameraManager")->AddComponent<CameraManager>();
            GameObject* root = GameObject::Create("Villages");
            builder = root->AddComponent<Builder>();
            builder->slider = GameObject::Create("Slider")->AddComponent<Slider>();
            builder->sliderText = GameObject::Create("Percent")->AddComponent<Text>();
            closed = GameObject::Create("ClosedWhenDone");
            builder->objectsToClose = {closed};
            // Numbers structures across villages: {{2, 3}, {4}} gives 0 and 1 in the first village
            // and 2 in the second. Placed() and `restored` use the same flat order.
            size_t n = 0;
            for (size_t v = 0; v < villages.size(); ++v) {
                auto* village = GameObject::Create("V" + std::to_string(v), root)->AddComponent<Village>();
                for (int blocks : villages[v]) {
                    GameObject* go = GameObject::Create("S" + std::to_string(n), &village->gameObject());
                    auto* s = go->AddComponent<Structure>();
                    for (int b = 0; b < blocks; ++b) s->blocks.push_back(GameObject::Create("B", go));
                    GameObject* extra = GameObject::Create("Extra", go);
                    // Hidden from the start, so that finding it active means its structure was
                    // completed.
                    extra->SetActive(false);
                    s->objectsToActivate = {extra};
                    go->AddComponent<SaveStructure>();
                    // Structures beyond the end of `restored` get no record at all, which is a
                    // different case from a record of 0.
                    if (n < restored.size()) restoredCounts.push_back(restored[n]);
                    village->structures.push_back(s);
                    structures.push_back(s);
                    ++n;
                }
                builder->villages.push_back(village);
            }
        });
        // What the save service does before any Start.
        for (size_t i = 0; i < restoredCounts.size(); ++i)
            structures[i]->gameObject().GetComponent<SaveStructure>()->OnLoad(std::to_string(restoredCounts[i]));
        // The first frame comes after the records are loaded, so the builder picks its starting
        // village and structure from the restored blocks.
        Run(1);
        events.clear();
    }
    std::vector<int> Placed() const {
        std::vector<int> out;
        for (auto& s : structures) out.push_back(s->CompletedBlocks());
        return out;
    }
    // Compares the whole stored string, so an event with a payload has to be asked for with it:
    // "OnVillageFocus" alone does not match "OnVillageFocus:0".
    int Count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
    /// Holds the build control until the builder lets go or `seconds` pass, then releases it.
    void Hold(float seconds) {
        builder->OnTapStart();
        // Each pass runs one frame and counts it as 0.02 seconds, so Hold(1) lasts about 50 frames
        // unless the builder stops by itself first.
        for (float t = 0; t < seconds && builder->IsHolding(); t += 0.02f) Run(1);
        // The release is sent only if the hold is still on, so a test whose builder let go by
        // itself sees that ending undisturbed.
        if (builder->IsHolding()) builder->OnTapEnd();
    }

    Builder* builder = nullptr;
    Ref<GameObject> closed;
    std::vector<Ref<Structure>> structures;
    std::vector<int> restoredCounts;
    std::vector<std::string> events;
};

TEST_F(BuilderTest, HoldingWithThreeResourcePlacesThreeThenAsksForTheOffer) {
    // Ten blocks leave plenty to build, so stopping at 3 can only come from the resource running
    // out: one is spent per block.
    Build({{10}});
    SaveData::SetResource(3);
    Hold(1);
    EXPECT_EQ(Placed(), std::vector<int>{3});
    EXPECT_EQ(SaveData::Resource(), 0);
    EXPECT_EQ(Count("OnConstructionExit"), 1);
    EXPECT_EQ(Count("OnOfferShow:RV_Construction"), 1);
    EXPECT_FALSE(builder->IsHolding());
}

TEST_F(BuilderTest, TheLastBlockOfAVillageEndsTheHoldAndTheNextHoldStartsTheNextVillage) {
    Build({{2, 3}, {4}});
    // Far more than the 2 + 3 blocks of the first village need, so the hold ends because the
    // village is complete and not for lack of resource. The five blocks leave 45.
    SaveData::SetResource(50);
    Hold(5);
    // The third count stays 0 although time and resource remain: the next village needs a new
    // hold.
    EXPECT_EQ(Placed(), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(Count("OnVillageCompleted"), 1);
    EXPECT_EQ(Count("OnVillageFocus:0"), 1);
    EXPECT_EQ(SaveData::Resource(), 45);
    Hold(5);
    EXPECT_EQ(Count("OnVillageFocus:1"), 1);
    EXPECT_EQ(Placed(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Count("OnAllVillagesCompleted"), 1);
    EXPECT_FALSE(closed->activeSelf());
}

TEST_F(BuilderTest, ProgressShowsThePlacedShareOfTheVillage) {
    // Progress is counted over the village, not the current structure: 4 of 4 + 6 blocks gives 0.4
    // and "% 40", though the second structure has none placed yet.
    Build({{4, 6}});
    SaveData::SetResource(4);
    Hold(1);
    EXPECT_EQ(builder->sliderText->text, "% 40");
    EXPECT_FLOAT_EQ(builder->slider->value(), 0.4f);
    EXPECT_TRUE(structures[0]->IsCompleted());
    EXPECT_EQ(builder->structureIndex, 1);
}

TEST_F(BuilderTest, AStructureOfOneBlockCompletesOnTheFirstStepAndShowsItsObjects) {
    Build({{1, 5}});
    SaveData::SetResource(1);
    // The completed count is compared with its earlier value, so the test depends on the increase
    // and not on what was stored before.
    const int before = SaveData::CompletedStructureCount();
    Hold(1);
    EXPECT_TRUE(structures[0]->IsCompleted());
    EXPECT_TRUE(structures[0]->objectsToActivate[0]->activeSelf());
    EXPECT_FALSE(structures[1]->objectsToActivate[0]->activeSelf());
    EXPECT_EQ(SaveData::CompletedStructureCount(), before + 1);
}

TEST_F(BuilderTest, RestoredProgressSetsWhereBuildingGoesOn) {
    struct Case {
        std::vector<int> restored;
        // The expected indices: the structure index counts within its village, unlike the flat
        // order of `restored`. With everything complete the village index is 2, one past the last
        // village.
        int village, structure;
        bool allDone;
    };
    const Case cases[] = {
        {{2, 3, 0}, 1, 0, false},  // a complete first village
        {{2, 1, 0}, 0, 1, false},  // part of a structure
        {{0, 0, 0}, 0, 0, false},  // a record of 0 leaves the structure untouched
        {{2, 3, 4}, 2, 0, true},   // everything complete: no hold is accepted
    };
    for (const Case& c : cases) {
        // Build adds to this list, so records left from the previous case would be loaded ahead of
        // the new ones.
        restoredCounts.clear();
        Build({{2, 3}, {4}}, c.restored);
        EXPECT_EQ(Placed(), c.restored);
        EXPECT_EQ(builder->villageIndex(), c.village);
        EXPECT_EQ(builder->structureIndex, c.structure);
        EXPECT_EQ(closed->activeSelf(), !c.allDone);
        // With resource in hand, a refused hold can only mean there is nothing left to build.
        SaveData::SetResource(10);
        builder->OnTapStart();
        EXPECT_EQ(builder->IsHolding(), !c.allDone);
        builder->OnTapEnd();
    }
}

TEST_F(BuilderTest, SaveRecordIsTheBlockCountAndBadRecordsAreRefused) {
    Build({{6}});
    auto* save = structures[0]->gameObject().GetComponent<SaveStructure>();
    SaveData::SetResource(2);
    Hold(1);
    EXPECT_EQ(save->OnSave(), "2");
    LogCapture log;
    // Empty text, no digits, digits followed by other text, and a negative number: each is
    // refused, and the two blocks already placed stay as they were.
    for (const char* bad : {"", "two", "3x", "-1"}) EXPECT_FALSE(save->OnLoad(bad)) << bad;
    EXPECT_EQ(structures[0]->CompletedBlocks(), 2);
    EXPECT_TRUE(log.Contains("SaveStructure"));
    EXPECT_TRUE(save->OnLoad("6"));
    EXPECT_TRUE(structures[0]->IsCompleted());
}

TEST_F(BuilderTest, DisplayerFollowsTheVillagesAndRemembersTheOneShown) {
    struct Step {
        const char* event;  // a label; the payload decides which event is raised
        int payload;        // the village of "OnVillageFocus"; -1: "OnVillageCompleted"
        int index;
        bool left, right;
    };
    // Loads a fresh scene with three villages and returns its displayer. Calling it again replaces
    // the scene, so a pointer from an earlier call must not be used afterwards.
    auto build = [&] {
        LoadTestScene([](Scene&) {
            GameObject* go = GameObject::Create("Displayer");
            auto* d = go->AddComponent<VillageDisplayer>();
            d->leftArrow = GameObject::Create("Left");
            d->rightArrow = GameObject::Create("Right");
            for (int i = 0; i < 3; ++i) d->villages.push_back(GameObject::Create("Anchor" + std::to_string(i)));
        });
        Run(1);
        return engine->FindObjectOfType<VillageDisplayer>();
    };
    // Stored before the scene is built because the displayer takes its first index from this key.
    SaveData::SetInt(VillageDisplayer::kIndexKey, 0);
    VillageDisplayer* d = build();
    // Traced from index 0: two completions move to 1 and 2, a third stays at 2 because it is the
    // last of three, a focus on village 7 is ignored, and a focus on 0 goes back to the start. An
    // arrow shows only when there is a village on its side.
    const Step steps[] = {
        {nullptr, 0, 0, false, true},          {"OnVillageCompleted", -1, 1, true, true},
        {"OnVillageCompleted", -1, 2, true, false}, {"OnVillageCompleted", -1, 2, true, false},
        {"OnVillageFocus", 7, 2, true, false}, {"OnVillageFocus", 0, 0, false, true},
    };
    for (const Step& s : steps) {
        // The first step has no event, so it raises nothing and checks the state straight after
        // the start.
        if (s.event && s.payload < 0) EventManager::TriggerEvent(Events::OnVillageCompleted);
        if (s.event && s.payload >= 0) EventManager::TriggerEvent(Events::OnVillageFocus, s.payload);
        EXPECT_EQ(d->index(), s.index) << (s.event ? s.event : "start");
        EXPECT_EQ(d->leftArrow->activeSelf(), s.left);
        EXPECT_EQ(d->rightArrow->activeSelf(), s.right);
    }
    d->NextVillage();
    EXPECT_EQ(build()->index(), 1);  // restored on the next start
    SaveData::SetInt(VillageDisplayer::kIndexKey, 9);
    EXPECT_EQ(build()->index(), 2);  // a stored index past the list is brought back within it
}

}  // namespace
}  // namespace hf::test
