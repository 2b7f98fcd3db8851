// The level table: a bad entry is named and falls back field by field to what shipped, and every
// pass over the level scenes adds the repeat once more.
#include <gtest/gtest.h>

#include <fstream>

#include "content/BuildList.h"
#include "content/data/LoadLevels.h"
#include "content/prefabs/Prefabs.h"
#include "game/ads/CanvasSuccess.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/Program.h"

namespace hf::test {
namespace {

using content::LevelSpec;

TEST(LevelData, ABadFieldIsNamedAndTheShippedValueKept) {
    Log::SetStderr(false);
    AssetDatabase shipped;
    content::LoadLevels(shipped, AssetsDir() / "data");
    const LevelSpec& first = *shipped.Find<LevelSpec>(LevelSpec::AssetName(1));

    TempDir dir;
    std::ofstream(dir.path() / "levels.json") << R"({"levels": [
        {"enemyHealth": -5, "spawnRate": 0, "enemyEggs": [0, 9], "turretCost": 90, "consolation": 55}]})";
    LogCapture log;
    AssetDatabase db;
    content::LoadLevels(db, dir.path());
    const LevelSpec& read = *db.Find<LevelSpec>(LevelSpec::AssetName(1));
    EXPECT_EQ(read.turretCost, 90);  // the one good field is read
    EXPECT_EQ(read.enemyHealth, first.enemyHealth);
    EXPECT_EQ(read.spawnRate, first.spawnRate);
    EXPECT_EQ(read.enemyEggs, first.enemyEggs);
    EXPECT_EQ(read.consolation, first.consolation);
    for (const char* field : {"enemyHealth", "spawnRate", "enemyEggs", "consolation"})
        EXPECT_TRUE(log.Contains(std::string("levels.json: levels[0]: \"") + field)) << field;
    // The levels the file leaves out are the shipped ones, said so.
    ASSERT_NE(db.Find<LevelSpec>(LevelSpec::AssetName(2)), nullptr);
    EXPECT_EQ(db.Find<LevelSpec>(LevelSpec::AssetName(2))->enemyHealth,
              shipped.Find<LevelSpec>(LevelSpec::AssetName(2))->enemyHealth);
    EXPECT_TRUE(log.Contains("levels.json has no level 2"));
    Log::SetStderr(true);
}

class LevelPasses : public EngineFixture {};

TEST_F(LevelPasses, EveryPassAddsTheRepeatOnceMore) {
    TempDir dir;
    std::ofstream(dir.path() / "levels.json") << R"({
        "levels": [{"enemyHealth": 40, "spawnRate": 6, "enemyEggs": [1, 6], "turretCost": 200, "consolation": 100}],
        "repeat": {"enemyHealth": 30, "spawnRate": -1.5, "minSpawnRate": 4, "enemyEggLevels": 1,
                   "turretCost": 50, "consolation": 20, "maxPasses": 3}})";
    content::LoadLevels(engine->assets(), dir.path());
    struct Case {
        int pass;
        float health, rate;
        std::vector<int> eggs;
        float turret;
        int consolation;
    };
    for (const Case& c : {Case{0, 40, 6, {1, 6}, 200, 100}, Case{1, 70, 4.5f, {2, 7}, 250, 120},
                          Case{3, 130, 4, {4, 7}, 350, 160}, Case{40, 130, 4, {4, 7}, 350, 160}}) {
        SCOPED_TRACE("pass " + std::to_string(c.pass));
        LevelSpec s = content::FindLevelSpec(1, c.pass);
        EXPECT_EQ(s.enemyHealth, c.health);
        EXPECT_FLOAT_EQ(s.spawnRate, c.rate);  // never quicker than the floor
        EXPECT_EQ(s.enemyEggs, c.eggs);         // never past the top egg
        EXPECT_EQ(s.turretCost, c.turret);
        EXPECT_EQ(s.consolation, c.consolation);
    }
}

// The player's upgrades top out, so an enemy that kept growing would end in battles nobody can
// finish: far past the last tuned pass, every scene is as hard as at the bound and no harder.
TEST_F(LevelPasses, TheShippedRepeatStopsGrowing) {
    content::LoadLevels(engine->assets(), AssetsDir() / "data");
    const int bound = engine->assets().Find<content::LevelRepeat>(content::LevelRepeat::kAssetName)->maxPasses;
    ASSERT_NE(bound, content::LevelRepeat::kUnbounded);
    for (int scene = 1; scene <= int(content::LevelScenePaths().size()); ++scene) {
        const LevelSpec atBound = content::FindLevelSpec(scene, bound), far = content::FindLevelSpec(scene, 1000);
        EXPECT_EQ(far.enemyHealth, atBound.enemyHealth) << "scene " << scene;
        EXPECT_EQ(far.spawnRate, atBound.spawnRate) << "scene " << scene;
        EXPECT_EQ(far.enemyEggs, atBound.enemyEggs) << "scene " << scene;
    }
}

TEST(LevelData, ABadPassBoundIsNamedAndTheShippedOneKept) {
    Log::SetStderr(false);
    AssetDatabase shipped;
    content::LoadLevels(shipped, AssetsDir() / "data");
    const int bound = shipped.Find<content::LevelRepeat>(content::LevelRepeat::kAssetName)->maxPasses;
    for (const char* value : {"-2", "1.5", "\"two\""}) {
        SCOPED_TRACE(value);
        TempDir dir;
        std::ofstream(dir.path() / "levels.json") << R"({"repeat": {"maxPasses": )" << value << "}}";
        LogCapture log;
        AssetDatabase db;
        content::LoadLevels(db, dir.path());
        EXPECT_EQ(db.Find<content::LevelRepeat>(content::LevelRepeat::kAssetName)->maxPasses, bound);
        EXPECT_TRUE(log.Contains("levels.json: repeat: \"maxPasses\""));
    }
    Log::SetStderr(true);
}

// Losing on purpose must never pay: on every level the plain win (no video) pays at least twice
// what a defeat's consolation does.
TEST_F(LevelPasses, EveryWinPaysAtLeastTwiceTheDefeat) {
    content::LoadLevels(engine->assets(), AssetsDir() / "data");
    const std::vector<std::string> scenes = content::LevelScenePaths();
    const int cycle = int(scenes.size());
    ASSERT_GT(cycle, 0);
    // The win stops growing after the first pass; a consolation that grew with every pass would
    // overtake it some pass later, past any range checked here.
    EXPECT_LE(engine->assets().Find<content::LevelRepeat>(content::LevelRepeat::kAssetName)->consolation, 0);
    for (int level = 1; level <= 3 * cycle; ++level) {
        const int scene = (level - 1) % cycle + 1;
        const bool boss = scenes[size_t(scene - 1)].find("Boss") != std::string::npos;
        const int consolation = content::FindLevelSpec(scene, (level - 1) / cycle).consolation;
        EXPECT_LE(2 * consolation, CanvasSuccess::RewardFor(level, boss).money)
            << "level " << level << " (" << scenes[size_t(scene - 1)] << ") consoles a defeat with " << consolation;
    }
}

}  // namespace
}  // namespace hf::test
