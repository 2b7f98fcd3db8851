// The village scene of the content, played through the pointer: open construction, hold the build
// control, and find the same blocks standing after a restart on the same data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "content/data/LoadVillages.h"
#include "content/data/VillagePlan.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradePrice.h"
#include "game/economy/UpgradeEffect.h"
#include "game/battle/Base.h"
#include "game/battle/HealthBar.h"
#include "game/battle/TurretPlatform.h"
#include "game/village/Builder.h"
#include "game/village/Structure.h"
#include "game/village/VillageDisplayer.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/input/Input.h"
#include "platform/storage/SaveService.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;

/// Three bridges of 20 blocks in the first village, one in the second.
content::StructureDef Bridge(const char* name) {
    // These sizes come out at 20 blocks per bridge in the tests below, so changing any of them
    // shifts every block count, resource total and hold time checked there.
    content::StructureDef s;
    s.name = name;
    s.shape = content::StructureShape::Bridge;
    s.width = 4;
    s.depth = 2;
    s.height = 1;
    return s;
}

// Each test gets its own temporary folder, and Restart() builds every engine on it, so whatever
// outlives a restart has come from the two database files. The observer captures this fixture, so
// the destructor replaces it with an empty one before the vectors it writes to are destroyed.
class VillageSceneTest : public EngineFixture {
protected:
    VillageSceneTest() { Restart(); }
    ~VillageSceneTest() override { EventManager::SetObserver({}); }

    /// A fresh engine on the data folder: the player quits and starts the game again.
    void Restart() {
        // The observer goes first, so events raised while the old engine quits do not land in the
        // vectors. The old engine is then destroyed before new stores open the same files.
        EventManager::SetObserver({});
        if (engine) engine->Quit();
        engine.reset();
        Services services;
        services.prefs = std::make_unique<SqlitePreferenceStore>((dir.path() / "prefs.db").string());
        services.saves = std::make_unique<SaveService>(
            std::make_unique<SaveRecordStore>((dir.path() / "saves.db").string()));
        auto c = std::make_unique<SimulatedClock>();
        // The raw pointer is taken before the clock moves into the engine, which owns it from then
        // on. Each restart therefore has to refresh it.
        clock = c.get();
        engine = std::make_unique<Engine>(std::move(services), 1234, std::move(c));
        engine->services().saves->Attach(*engine);
        content::ConfigureEngine(*engine);
        content::LoadGameData(engine->assets(), AssetsDir() / "data");
        auto* plan = engine->assets().Find<content::VillagePlan>(content::kVillagePlan);
        // The plan is overwritten in place after the game data is loaded and before a scene reads
        // it, so the expected numbers do not depend on the villages in the data files. The order
        // A, B, C, D is also the order of the four numbers that Placed() returns.
        plan->villages = {{"Near", {}, {Bridge("A"), Bridge("B"), Bridge("C")}, {}}, {"Far", {}, {Bridge("D")}, {}}};
        engine->SetBuildList(content::BuildList());
        SaveData::SetIsTutorialFinished(true);
        // Each event adds one entry to both vectors, so equal indexes belong together as long as
        // the two are cleared together. The clear at the end of Restart() empties only the names,
        // so a test that pairs them has to clear both first, as the upgrade test does.
        EventManager::SetObserver([this](std::string_view name, auto, const std::string& payload) {
            events.emplace_back(name);
            payloads.push_back(payload);
        });
        engine->LoadSceneNow(0);
        engine->LoadSceneNow(engine->BuildIndexOf("Village"));
        RunSeconds(1.5f);  // the loading curtain opens
        events.clear();
    }

    // One number per active structure, in the order the engine finds them. A bridge not yet begun
    // counts as 0 and is not left out.
    std::vector<int> Placed() {
        std::vector<int> out;
        for (Structure* s : engine->FindObjectsOfType<Structure>()) out.push_back(s->CompletedBlocks());
        return out;
    }
    int Count(const char* event) const { return int(std::count(events.begin(), events.end(), event)); }
    // The press and the release use the same point, worked out before the hold starts, so a button
    // that moves or hides meanwhile does not shift the release. The extra frame lets the game
    // handle the release before the caller checks anything.
    void Hold(const char* name, float seconds) {
        Vec2 at = RectTransform::ScreenRectOf(*engine->FindObjectByName(name)).center();
        engine->input().PointerDown(at);
        RunSeconds(seconds);
        engine->input().PointerUp(at);
        Run(1);
    }

    TempDir dir;
    std::vector<std::string> events;
    std::vector<std::string> payloads;
};

TEST_F(VillageSceneTest, HoldingTwoSecondsPlacesFortyBlocksAndARestartKeepsThem) {
    SaveData::SetResource(100);
    TapButton("ConstructionButton");
    EXPECT_EQ(Count("OnConstructionOpen"), 1);
    Run(30);  // the construction screen is up

    // Two seconds give 40 blocks, which is 20 a second, and each block costs one resource: 100 -
    // 40 = 60. Bridges fill one after the other, so A and B are complete and C is untouched.
    Hold("BuildHoldButton", 2.0f);
    EXPECT_EQ(Placed(), (std::vector<int>{20, 20, 0, 0}));
    EXPECT_EQ(SaveData::Resource(), 60);
    EXPECT_EQ(SaveData::CompletedStructureCount(), 1 + 2);  // the finished tutorial counts one
    EXPECT_EQ(Count("OnVillageFocus"), 1);
    EXPECT_EQ(Count("OnVillageCompleted"), 0);

    // The last block of a village ends the hold by itself; the view moves on to the next village.
    Hold("BuildHoldButton", 3.0f);
    // Three seconds would be enough for 60 blocks, but only the 20 of C are left in the first
    // village. The hold stops there, so D stays at 0 and the resource drops from 60 to 40, not to
    // 0.
    EXPECT_EQ(Placed(), (std::vector<int>{20, 20, 20, 0}));
    EXPECT_EQ(SaveData::Resource(), 40);
    EXPECT_EQ(Count("OnVillageCompleted"), 1);
    EXPECT_EQ(engine->FindObjectOfType<VillageDisplayer>(true)->index(), 1);

    TapButton("ConstructionDone");
    EXPECT_EQ(Count("OnConstructionExit"), 1);

    // Restart() sets no resource and no blocks, so the values below can only come from the saved
    // data.
    Restart();
    EXPECT_EQ(Placed(), (std::vector<int>{20, 20, 20, 0}));
    EXPECT_EQ(SaveData::Resource(), 40);
    Builder* builder = engine->FindObjectOfType<Builder>();
    // Both indexes count from zero: village 1 is "Far" and structure 0 is its bridge D, the next
    // one to build.
    EXPECT_EQ(builder->villageIndex(), 1);
    EXPECT_EQ(builder->structureIndex, 0);
    EXPECT_EQ(engine->FindObjectOfType<VillageDisplayer>(true)->index(), 1);
}

TEST_F(VillageSceneTest, WithEveryVillageBuiltTheBuildButtonGoesAndTheBricksLeftStay) {
    SaveData::SetResource(100);
    TapButton("ConstructionButton");
    Run(30);
    // The first village needs 60 blocks, or 3 seconds, so 3.5 seconds is sure to reach its end.
    // The second needs 20 blocks, or 1 second, and a new press, because finishing a village ends
    // the hold.
    Hold("BuildHoldButton", 3.5f);  // the first village ends the hold
    Hold("BuildHoldButton", 1.5f);
    EXPECT_EQ(Placed(), (std::vector<int>{20, 20, 20, 20}));
    EXPECT_EQ(Count("OnAllVillagesCompleted"), 1);
    TapButton("ConstructionDone");
    Run(30);
    // The flag makes the search include inactive objects. The button still exists but is hidden,
    // and the result is dereferenced at once.
    EXPECT_FALSE(engine->FindObjectByName("ConstructionButton", true)->activeInHierarchy())
        << "nothing is left to build";
    EXPECT_TRUE(engine->FindObjectByName("MapButton")->activeInHierarchy());
    // Four bridges of 20 blocks cost 80 of the 100, and holding on past the last block takes
    // nothing more.
    EXPECT_EQ(SaveData::Resource(), 20);

    Restart();
    EXPECT_FALSE(engine->FindObjectByName("ConstructionButton", true)->activeInHierarchy());
    EXPECT_EQ(SaveData::Resource(), 20);
}

TEST_F(VillageSceneTest, EachUpgradeBoughtThroughItsButtonChargesItsPriceAndRaisesItsLevel) {
    using ZarnokGame::UpgradeSystem::UpgradeManager;
    using ZarnokGame::UpgradeSystem::UpgradePrice;
    using ZarnokGame::UpgradeSystem::UpgradeEffect;
    // One row per upgrade, checked after a single purchase from level 1 to level 2.
    struct Case {
        const char* key;
        float price;   // of level 2, from the formula of upgrades.json at x = 0
        float effect;  // the factor on what it names at level 2: from + (to - from) / (maxLevel - 1)
    };
    // For BaseHealth a rise of 2 spread over 19 steps gives 1 + 2/19, about 1.105. TurretCount
    // starts from 2 and has only 3 steps, so one purchase gives about 2.667.
    const Case cases[] = {{"BaseHealth", 300, 1 + 2.0f / 19},
                          {"Income", 400, 1 + 1.0f / 19},
                          {"TurretPower", 500, 1 + 1.5f / 14},
                          {"TurretCount", 1000, 2 + 2.0f / 3}};
    TapButton("UpgradesButton");
    Run(10);
    for (const Case& c : cases) {
        // The money is set anew for each row and covers the dearest price, 1000, so one purchase
        // cannot affect the next. Clearing both vectors keeps names and payloads on the same
        // indexes.
        SaveData::SetMoney(5000);
        events.clear();
        payloads.clear();
        TapButton(std::string("Upgrade_") + c.key);
        EXPECT_EQ(UpgradeManager::Instance().GetLevel(c.key), 2) << c.key;
        EXPECT_EQ(SaveData::GetUpgradeLevel(c.key), 2) << c.key;
        EXPECT_FLOAT_EQ(SaveData::Money(), 5000 - c.price) << c.key;
        // The position of the name is also the index of its payload, which has to be the key of
        // the upgrade. The next line needs OnAfterUpgrade to follow directly, with no other event
        // between.
        auto upgrade = std::find(events.begin(), events.end(), "OnUpgrade");
        ASSERT_NE(upgrade, events.end()) << c.key;
        EXPECT_EQ(payloads[size_t(upgrade - events.begin())], c.key);
        EXPECT_EQ(*(upgrade + 1), "OnAfterUpgrade");
        EXPECT_FLOAT_EQ(UpgradeEffect::Factor(c.key), c.effect) << c.key;
    }
    // Out of money the button refuses.
    SaveData::SetMoney(10);
    TapButton("Upgrade_BaseHealth");
    EXPECT_EQ(UpgradeManager::Instance().GetLevel("BaseHealth"), 2);
    EXPECT_FLOAT_EQ(SaveData::Money(), 10);

    // The next battle reads them: a stronger base and a third turret platform.
    engine->LoadSceneNow(engine->BuildIndexOf("Level_1"));
    Run(2);
    Base* player = nullptr;
    for (Base* b : engine->FindObjectsOfType<Base>())
        if (b->isPlayer) player = b;
    // Stops the test here if no base belongs to the player, since the next check dereferences the
    // pointer.
    ASSERT_NE(player, nullptr);
    // 25 times 1.105 is about 27.6, so the level bought in the village has reached the battle.
    EXPECT_FLOAT_EQ(player->healthBar->maxValue, 25 * (1 + 2.0f / 19));
    // The factor is about 2.667 and three platforms are expected, so the fraction must not simply
    // be cut off.
    EXPECT_EQ(engine->FindObjectsOfType<TurretPlatform>().size(), 3u);
}

}  // namespace
}  // namespace hf::test
