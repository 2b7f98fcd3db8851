// The daily and meta loops in the game's own scenes: the level map's walk, the connectivity guard,
// the player's name and the reminders.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/BuildList.h"
#include "content/EngineSetup.h"
#include "content/data/GameData.h"
#include "game/framework/LevelManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/MapCrawler.h"
#include "game/meta/PlayerNameController.h"
#include "game/ui/WifiMonitor.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/ClockServerTime.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/SimulatedLeaderboard.h"
#include "platform/services/StoredDailyStreak.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvents.h"
#include "support/GameFixture.h"

namespace hf::test {
namespace {

// Runs the configured game with desktop services whose state a test can steer or read. The raw
// pointers below own nothing: each is taken before its service moves into the engine, and holds
// only until that service is replaced or the engine is destroyed.
class MetaSceneTest : public GameFixture {
protected:
    MetaSceneTest() {
        auto& s = engine->services();
        auto d = std::make_unique<DesktopDeviceInfo>();
        device = d.get();
        s.device = std::move(d);
        auto a = std::make_unique<RecordingAnalytics>();
        analytics = a.get();
        s.analytics = std::move(a);
        auto t = std::make_unique<ClockServerTime>(*clock);
        // The streak keeps to the same server time object as the engine, so it must be built
        // before the next line moves t away; dereferencing t afterwards would be a null access.
        // Moving the unique_ptr leaves the object at its address.
        s.dailyStreak = std::make_unique<StoredDailyStreak>("DailyReward", *s.prefs, *t, *clock);
        s.serverTime = std::move(t);
        auto n = std::make_unique<DesktopNotifications>(*clock);
        notifications = n.get();
        s.notifications = std::move(n);
        s.leaderboard = std::make_unique<SimulatedLeaderboard>(*s.prefs);
        content::ConfigureEngine(*engine);
        content::LoadGameData(engine->assets(), AssetsDir() / "data");
        engine->SetBuildList(content::BuildList());
        SaveData::SetIsTutorialFinished(true);
    }
    // The engine goes first, while the fixture's members still exist; the clock, for one, is
    // handed by reference to several of the services.
    ~MetaSceneTest() override { engine.reset(); }

    /// Boots through the splash (the level manager for the run), then opens `scene` and, with
    /// `settle`, waits for its loading curtain to open.
    void Open(const char* scene, bool settle = true) {
        engine->LoadSceneNow(0);
        engine->LoadSceneNow(engine->BuildIndexOf(scene));
        Run(2);
        // A test that must watch a scene's first moments, such as the map walk, passes false here,
        // because these 1.5 seconds would already use them up.
        if (settle) RunSeconds(1.5f);
    }
    // With no active scene the name is empty, so a comparison simply fails instead of
    // dereferencing null.
    std::string Scene() const { return engine->activeScene() ? engine->activeScene()->name() : ""; }
    bool Shown(const char* name) const { return engine->FindObjectByName(name) != nullptr; }

    DesktopDeviceInfo* device = nullptr;
    RecordingAnalytics* analytics = nullptr;
    DesktopNotifications* notifications = nullptr;
};

// One visit to the map: what the save holds beforehand, whether the crawler should walk, and which
// level should open in the end.
struct MapCase {
    const char* name;
    int stored;   // "LastLevel", 0 for absent
    int current;  // "CurrentLevel"
    bool walks;
    int opens;
};

class MapWalkTest : public MetaSceneTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapWalkTest, WalksToANewlyUnlockedLevelElseOpensTheCurrentOne) {
    const MapCase& c = GetParam();
    // A stored 0 leaves the key unwritten, which is how a first visit looks to the crawler.
    if (c.stored > 0) SaveData::SetInt("LastLevel", c.stored);
    SaveData::SetCurrentLevel(c.current);
    Open("Map", false);
    // The map unloads while the test still runs, so the crawler is held by Ref and tested again
    // before each later use.
    Ref<MapCrawler> crawler = engine->FindObjectOfType<MapCrawler>();
    ASSERT_TRUE(crawler);
    // Without a walk the level opens sooner, so that case looks after 0.3 seconds, while the map
    // is still there.
    RunSeconds(c.walks ? 2.0f : 0.3f);
    ASSERT_TRUE(crawler) << "the map is still up while the crawler turns or walks";
    EXPECT_EQ(crawler->walking(), c.walks);
    if (c.walks) {
        // Since the level is stored before the walk ends, a player who leaves midway comes back to
        // the "LostLevel" situation, stored equal to current, and the walk is not repeated.
        EXPECT_EQ(SaveData::GetInt("LastLevel"), c.current) << "written before the walk";
    }
    int opening = 0;
    // The opening level is read before each frame, since the crawler is gone once the scene
    // changes; the last value read is the one compared. The limit of 600 frames turns a map that
    // never leaves into a failure instead of a hang.
    for (int i = 0; i < 600 && Scene() == "Map"; ++i) {
        if (crawler) opening = crawler->openingLevel();
        Run(1);
    }
    EXPECT_EQ(opening, c.opens);
    // The level manager is asked for the scene, because a level past the authored list, such as
    // 11, need not have a scene of its own number.
    const std::string expected =
        SceneNameFromPath(ZarnokGame::LevelSystem::LevelManager::Instance().LevelSceneOf(c.opens));
    EXPECT_EQ(Scene(), expected);
}

// A walk needs more than a higher number: 4 to 5 walks, but 10 to 11 does not, as 11 lies past the
// authored list. With nothing stored the crawler walks even when the current level is already 3.
// The names become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Visits, MapWalkTest,
                         ::testing::Values(MapCase{"FirstVisit", 0, 1, true, 1}, MapCase{"NewLevel", 4, 5, true, 5},
                                           MapCase{"LostLevel", 5, 5, false, 5},
                                           MapCase{"PastTheAuthoredList", 10, 11, false, 11},
                                           MapCase{"FirstVisitLater", 0, 3, true, 3}),
                         [](const auto& info) { return info.param.name; });

// The device stays offline to the end, so the time scale returning to 1 is the work of the restart
// and not of a regained connection. The scale belongs to the engine, not to a scene, so a value of
// 0 could otherwise outlive the reload.
TEST_F(MetaSceneTest, OfflineTheGuardShowsOnTheSpinScreenOnly) {
    device->SetInternetReachable(false);
    Open("Village");
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown("OfflinePanel")) << "the village plays offline";
    EXPECT_GT(engine->time().timeScale, 0.0f);
    TapButton("SpinButton");
    Run(3);
    EXPECT_TRUE(Shown("OfflinePanel"));
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    TapButton("OfflineRestart");
    Run(3);
    RunSeconds(1.0f);
    EXPECT_EQ(engine->time().timeScale, 1.0f) << "the restart plays on";
}

TEST_F(MetaSceneTest, OfflineABattlePlaysWithoutTheGuard) {
    device->SetInternetReachable(false);
    Open("Level_1");
    RunSeconds(2.0f);
    EXPECT_FALSE(Shown("OfflinePanel"));
    // The start button proves that the battle really loaded; in an empty scene the panel would be
    // absent too.
    EXPECT_TRUE(Shown("StartButton"));
}

// The phone's back button closes the panel on top; with none open it does nothing.
TEST_F(MetaSceneTest, BackClosesThePanelOnTop) {
    Open("Village");
    engine->input().Back();
    Run(3);
    EXPECT_EQ(Scene(), "Village");
    // The panels share no common name to look up, so closing is measured by the draw list, which
    // must shrink after Back. All five are opened in one village, one after the other, with 0.8
    // seconds after each tap and each Back for the change to finish.
    for (const char* open : {"SettingsButton", "StoreButton", "QuestsButton", "LeaderboardButton", "CardBookButton"}) {
        TapButton(open);
        RunSeconds(0.8f);
        std::vector<UIDrawItem> before;
        engine->ui().CollectDrawList(before);
        engine->input().Back();
        RunSeconds(0.8f);
        std::vector<UIDrawItem> after;
        engine->ui().CollectDrawList(after);
        EXPECT_LT(after.size(), before.size()) << open << ": nothing closed";
    }
}

// A new player ranks near the foot of the board: the rows still fill, the player lower down.
TEST_F(MetaSceneTest, EveryLeaderboardRowShowsSomeoneAndOneIsThePlayer) {
    Open("Village");
    TapButton("LeaderboardButton");
    Run(3);
    // Seven rows are read, 0 to 6. The comparison adds 1 for each row named "You", the default
    // name of a player who has saved none, so a total of 1 rules out both a missing and a doubled
    // player.
    int players = 0;
    for (int i = 0; i < 7; ++i) {
        GameObject* row = engine->FindObjectByName("LeaderboardRow" + std::to_string(i));
        ASSERT_TRUE(row) << i;
        const std::string name = row->transform().Find("Name")->gameObject().GetComponent<Text>()->text;
        EXPECT_FALSE(name.empty()) << "row " << i << " is empty";
        players += name == "You";
    }
    EXPECT_EQ(players, 1);
}

TEST_F(MetaSceneTest, TheNameIsShownStoredAndHandedToTheLeaderboard) {
    Open("Village");
    TapButton("LeaderboardButton");
    Run(3);
    auto* names = engine->FindObjectOfType<PlayerNameController>();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->playerNameText->text, "You");
    EXPECT_EQ(engine->services().leaderboard->data().playerName, "You");

    struct Case {
        std::string typed;
        bool accepted;
    };
    // The refused names are the empty one and one of 17 letters, one over the limit of 16. The
    // accepted name comes last, so the checks after the loop see it in the store and on the
    // leaderboard.
    for (const Case& c : {Case{"", false}, Case{"ABCDEFGHIJKLMNOPQ", false},
                          Case{"Çağla", true}}) {
        TapButton("EditNameButton");
        names->playerNameInput->SetText(c.typed);
        const std::string before = names->playerNameText->text;
        EXPECT_EQ(names->OnSaveClicked(), c.accepted) << c.typed;
        if (!c.accepted) {
            EXPECT_FALSE(names->messageText->text.empty()) << c.typed;
            // At the first refusal nothing has been stored yet, so the default "You" stands in for
            // the missing key.
            EXPECT_EQ(SaveData::GetString("PlayerName", "You"), before);
            names->playerNameInput->SetText(before);
            names->OnSaveClicked();
        }
    }
    EXPECT_EQ(SaveData::GetString("PlayerName"), "Çağla");
    EXPECT_EQ(engine->services().leaderboard->data().playerName, "Çağla");
    int changes = 0;
    for (auto& e : analytics->events)
        if (e.name == "PlayerNameChanged") {
            ++changes;
            EXPECT_EQ(e.value, 0.0f);
        }
    EXPECT_EQ(changes, 3) << "one per saved name (the old one saved back after each refusal), refused ones none";
    // Problem returns an empty string for a name that may be used and a message for any other.
    EXPECT_FALSE(PlayerNameController::Problem("Bell\x07").empty()) << "the field drops them; a stored one is refused too";
    EXPECT_TRUE(PlayerNameController::Problem("ABCDEFGHIJKLMNOP").empty()) << "16 characters fit";

    Open("Village");  // a restart from the same data
    TapButton("LeaderboardButton");
    Run(3);
    EXPECT_EQ(engine->FindObjectOfType<PlayerNameController>()->playerNameText->text, "Çağla");
}

TEST_F(MetaSceneTest, TheFourRemindersAreScheduledFromTheStart) {
    // 10:00 UTC on a day: offline earnings at 14:00, the first play reminder at 10:00 the next day.
    clock->Set(WallTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 2)) + std::chrono::hours(10));
    // Capturing starts before the scene opens, because the line looked for is written during
    // startup.
    LogCapture log;
    Open("Village");
    Run(2);
    EXPECT_TRUE(log.Contains("Notifications initialized: True"));
    auto s = notifications->Scheduled();
    // Asserted, since the checks below index up to 3. From 10:00 on 2 March the first is due 4
    // hours later, the second after 24 hours and the last after 72, at 10:00 on 5 March.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(FormatIso(s[0].due), "2026-03-02T14:00:00");
    EXPECT_EQ(s[0].channel, "offlineEarningNotifChannel");
    EXPECT_EQ(FormatIso(s[1].due), "2026-03-03T10:00:00");
    EXPECT_EQ(s[1].title, "Hey You!");
    EXPECT_EQ(FormatIso(s[3].due), "2026-03-05T10:00:00");
    Open("Level_1");  // another scene of the same start schedules the same four again
    Run(2);
    // Scheduling again replaces the earlier reminders; if it appended, there would be eight.
    EXPECT_EQ(notifications->Scheduled().size(), 4u);
}

TEST_F(MetaSceneTest, OnATurkishDeviceTheRemindersAreInTurkish) {
    // The device must be swapped before the scene opens and schedules its texts. This destroys the
    // fixture's first device, so the device pointer must not be used in this test.
    engine->services().device = std::make_unique<DesktopDeviceInfo>("tr");
    Open("Village");
    Run(2);
    auto s = notifications->Scheduled();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].title, "Hey, sen!");
    EXPECT_EQ(s[1].text, "Köyün sana ihtiyacı var! Canavarlar yakında.");
    EXPECT_EQ(s[0].channel, "offlineEarningNotifChannel") << "channels are names, not texts";
}

}  // namespace
}  // namespace hf::test
