/*
 * Runs the level flow from the splash scene onward against a build list filled with almost empty
 * scenes. The manager is created in the splash scene and persists, so a test boots first, then
 * opens, restarts or advances levels and runs a frame to let the requested scene load. Results are
 * read from the active scene, SaveData, the log and an analytics recorder. Anything that steers
 * the start, such as a finished tutorial, must be stored before booting.
 */
#include <gtest/gtest.h>

#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "game/framework/LevelSelector.h"
#include "game/framework/SaveData.h"
#include "game/framework/SplashScreen.h"
#include "platform/core/Log.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "support/EngineFixture.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::LevelSystem::LevelManager;

// A build list shaped like the game's: splash, selector, tutorials, village, map, ten levels.
class LevelFlowTest : public EngineFixture {
protected:
    LevelFlowTest() {
        // The engine takes ownership; the raw pointer kept beside it is for reading the recorded
        // events and is valid as long as the service stays in place.
        auto a = std::make_unique<RecordingAnalytics>();
        analytics = a.get();
        engine->services().analytics = std::move(a);
        std::vector<SceneDef> list;
        auto add = [&](std::string name, std::function<void(Scene&)> build = {}) {
            list.push_back({"Scenes/" + name + ".scene", std::move(build)});
        };
        add("Splash", [this](Scene&) {
            auto* go = GameObject::Create("LevelManager");
            auto* m = go->AddComponent<LevelManager>();
            m->persistAcrossScenes = true;
            m->VillageScene = "Scenes/Village.scene";
            m->TutorialScenes = {"Scenes/Tutorial_1.scene", "Scenes/Tutorial_2.scene"};
            // This runs when the scene loads, by which time the loop further down has filled the
            // list. Copying the levels at the point of the add call would give an empty one.
            m->LevelScenes = levels;
            GameObject::Create("Splash")->AddComponent<SplashScreen>();
        });
        add("LevelSelector", [](Scene&) { GameObject::Create("Selector")->AddComponent<LevelSelector>(); });
        add("Tutorial_1");
        add("Tutorial_2");
        add("Village");
        add("Map");
        for (int i = 1; i <= 10; ++i) {
            // Two spellings on purpose: the capital B marks a boss level, the lower-case one must
            // not.
            std::string name = i == 3 ? "Level_Boss_3" : i == 4 ? "Level_boss_4" : "Level_" + std::to_string(i);
            levels.push_back("Scenes/" + name + ".scene");
            add(name);
        }
        engine->SetBuildList(std::move(list));
    }

    std::string ActiveName() { return engine->activeScene()->name(); }
    // Starts at build index 0 and gives the chain time to pass from the splash through the
    // selector to the scene it chooses.
    void Boot() {
        engine->LoadSceneNow(0);
        Run(3);
    }

    std::vector<std::string> levels;
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(LevelFlowTest, FreshStartGoesSplashSelectorTutorial) {
    LogCapture log;
    Boot();
    EXPECT_EQ(ActiveName(), "Tutorial_1");
    EXPECT_TRUE(log.Contains("Loaded scene Splash"));
    EXPECT_TRUE(log.Contains("Loaded scene LevelSelector"));
    EXPECT_FALSE(SaveData::IsFirstLaunch());
    EXPECT_TRUE(SaveData::GetBool("ShowDailyReward"));
    EXPECT_TRUE(LevelManager::Instance().hasMap);
    // The position in the build list, counted from 0: splash, selector, two tutorials and the
    // village come before the map.
    EXPECT_EQ(LevelManager::Instance().mapIndex, 5);
}

TEST_F(LevelFlowTest, FinishedTutorialStartGoesToVillage) {
    SaveData::SetIsTutorialFinished(true);
    Boot();
    EXPECT_EQ(ActiveName(), "Village");
}

TEST_F(LevelFlowTest, LevelNumbersWrapOverTheLevelScenes) {
    Boot();
    auto& m = LevelManager::Instance();
    // The scene index is (level - 1) modulo 10: level 11 gives 0 and level 23 gives 2, the third
    // scene.
    EXPECT_EQ(m.LevelSceneOf(11), levels[0]);
    EXPECT_EQ(m.LevelSceneOf(23), levels[2]);
    m.OpenLevel(23);
    Run(1);
    EXPECT_EQ(ActiveName(), "Level_Boss_3");
    EXPECT_TRUE(m.IsBossLevel());
    m.OpenLevel(4);
    // No frame has run since the call, so the answer follows the level just opened rather than the
    // scene that is loaded.
    EXPECT_FALSE(m.IsBossLevel());  // lower-case "boss" does not count
}

TEST_F(LevelFlowTest, OpenLevelBelowTwoStoresOne) {
    Boot();
    for (int level : {0, -5}) {
        // Storing 7 first shows that 1 is really written and not just left from before.
        SaveData::SetCurrentLevel(7);
        LevelManager::Instance().OpenLevel(level);
        EXPECT_EQ(SaveData::CurrentLevel(), 1);
    }
}

TEST_F(LevelFlowTest, SessionLevelCountCountsLevelsSinceStartUp) {
    SaveData::SetCurrentLevel(4);
    Boot();
    LevelManager::Instance().NextLevel();
    Run(1);
    LevelManager::Instance().NextLevel();
    Run(1);
    // The stored level went from 4 to 6, but the count covers the two steps taken since the start.
    EXPECT_EQ(LevelManager::Instance().SessionLevelCount(), 2);
    EXPECT_EQ(ActiveName(), "Level_6");
}

TEST_F(LevelFlowTest, ProgressionEventsCarryTheLevelNumber) {
    Boot();
    auto& m = LevelManager::Instance();
    m.OpenLevel(2);
    Run(1);
    EventManager::TriggerEvent(Events::OnGameFailed);
    m.Restart();
    Run(1);
    EXPECT_EQ(ActiveName(), "Level_2");
    EventManager::TriggerEvent(Events::OnGameFinished);
    std::vector<std::string> got;
    for (auto& e : analytics->events) got.push_back(std::string(ToString(e.status)) + " " + e.level);
    // The restart adds a second start for the same level. The first entry is already level 2, so
    // booting into the tutorial reports no progression.
    EXPECT_EQ(got, (std::vector<std::string>{"start 2", "fail 2", "start 2", "complete 2"}));
    EXPECT_EQ(analytics->events[0].subLevel, "");
    EXPECT_EQ(analytics->events[0].score, -1);
}

TEST_F(LevelFlowTest, CompleteLogLineCarriesSecondsSinceSceneLoad) {
    Boot();
    LevelManager::Instance().OpenLevel(1);
    Run(1);  // the level scene loads at the end of this frame
    RunSeconds(1.5f);
    // Created after the load, so the completion line is the sole one captured.
    LogCapture log;
    EventManager::TriggerEvent(Events::OnGameFinished);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string prefix = "LevelManager :: LevelCompleted : ";
    // Searching backwards from position 0 can match at the very beginning only, which makes this a
    // prefix test. What follows the prefix must parse as a number.
    ASSERT_EQ(log.lines()[0].rfind(prefix, 0), 0u);
    EXPECT_NEAR(std::stof(log.lines()[0].substr(prefix.size())), 1.5f, 0.03f);
}

TEST_F(LevelFlowTest, EmptyListsAndMissingScenesDoNothing) {
    LoadTestScene([](Scene&) { GameObject::Create("m")->AddComponent<LevelManager>(); }, "Scenes/Lonely.scene");
    auto& m = LevelManager::Instance();
    m.NextLevel();
    // The number advances from 1 even with no scenes to wrap over; an empty list has to be caught
    // before the modulo, which is undefined for zero.
    EXPECT_EQ(SaveData::CurrentLevel(), 2);  // stored, but nothing loads
    m.Restart();
    m.OpenTutorialLevel(0);
    m.OpenVillage();
    EXPECT_FALSE(engine->IsLoadPending());
}

}  // namespace
}  // namespace hf::test
