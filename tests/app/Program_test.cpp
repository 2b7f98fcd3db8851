/*
 * Runs the built program and judges it by its exit code, its printed output and the files it
 * leaves in its data folder. Each run is a process of its own, so what a later run knows of an
 * earlier one has to come through the folder they share. Two tests call the option parser in
 * process instead, and one of them builds a game from the result. The autoplay tests let the
 * built-in player fight whole battles and read the outcome from its printed lines and from the
 * event log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "platform/core/Json.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceInfo.h"
#include "support/Program.h"
#include "support/Sql.h"

namespace hf::test {
namespace {

// Gives npos when the text is missing. That is the largest size_t, so a missing text sorts after
// every found one; order checks have to allow for it.
size_t Find(const std::string& text, const std::string& what) { return text.find(what); }

TEST(ProgramTest, FreshHeadlessStartWalksSplashSelectorTutorial) {
    TempDir data;
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--frames", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    size_t splash = Find(r.output, "Loaded scene Splash");
    size_t selector = Find(r.output, "Loaded scene LevelSelector");
    size_t tutorial = Find(r.output, "Loaded scene Tutorial_1");
    // Checking the last scene alone is enough. Were Splash or LevelSelector missing, its npos
    // would fail one of the two comparisons below, but a missing Tutorial_1 would pass them.
    ASSERT_NE(tutorial, std::string::npos) << r.output;
    EXPECT_LT(splash, selector);
    EXPECT_LT(selector, tutorial);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.db"));
}

TEST(ProgramTest, TutorialLeftUnfinishedStartsAgainOnItsBoard) {
    TempDir data;
    auto script = data.path() / "buy.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program opens it. The script uses 3 of the run's 4 seconds, so the run
    // stops soon after the tap.
    std::ofstream(script) << "wait 2.5\ntap LockedSlot1\nwait 0.5\n";
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--script", script.string(), "--seconds", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(Find(r.output, "Loaded scene Tutorial_1"), std::string::npos) << r.output;
    r = RunProgram({"--headless", "--data-dir", data.str(), "--frames", "10"});
    EXPECT_NE(Find(r.output, "Loaded scene Tutorial_1"), std::string::npos) << r.output;
    EXPECT_EQ(Find(r.output, "Loaded scene Village"), std::string::npos) << r.output;
}

TEST(ProgramTest, ATurretBoughtInABattleStandsThereAfterARestartAndWasPaidForOnce) {
    TempDir data;
    const auto prefs = data.path() / "prefs.db";
    // Opens the store anew at each call, so it shows what the latest run left. The value stays
    // text, and the comparison at the end is exact: a second charge of any size would show.
    const auto money = [&] { return SqlText(prefs, "SELECT value FROM prefs WHERE key = 'money'"); };
    auto buy = data.path() / "buy.txt";
    // The turret itself is checked only by the script's expect line; the test learns of it through
    // the exit code.
    std::ofstream(buy) << "waitfor TurretPlatform0\nwait 1.5\ntap TurretPlatform0\nwait 0.5\nexpect Turret\n";
    auto r = RunProgram({"--headless", "--set-pref", "Tutorial=1", "--set-pref", "money=1000", "--scene", "Level_1",
                         "--script", buy.string(), "--seconds", "3", "--data-dir", data.str()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string paid = money();
    // Has to come before std::stod, which throws on empty text.
    ASSERT_FALSE(paid.empty());
    EXPECT_LT(std::stod(paid), 1000);

    auto look = data.path() / "look.txt";
    std::ofstream(look) << "wait 1\nexpect Turret\n";
    // Passes no --set-pref this time. Setting money again would replace the balance the first run
    // paid from, and the last check would no longer compare stored values.
    r = RunProgram({"--headless", "--scene", "Level_1", "--script", look.string(), "--seconds", "2", "--data-dir",
                    data.str()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(money(), paid);
}

TEST(ProgramTest, SecondStartRemembersTheStoreAndFinishedTutorialGoesToVillage) {
    TempDir data;
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", data.str(), "--frames", "5"}).exitCode, 0);
    // Mark the tutorial finished the way the game stores it, through the program's own store.
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--frames", "5", "--set-pref", "Tutorial=1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Runs without --set-pref, so only the value stored by the run before can lead to Village.
    r = RunProgram({"--headless", "--data-dir", data.str(), "--frames", "10"});
    EXPECT_NE(Find(r.output, "Loaded scene Village"), std::string::npos) << r.output;
    EXPECT_EQ(Find(r.output, "Loaded scene Tutorial_1"), std::string::npos) << r.output;
}

TEST(ProgramTest, EventsFileGetsOneJsonLinePerDispatch) {
    TempDir data;
    auto events = data.path() / "events.jsonl";
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--seconds", "0.5", "--events", events.string(),
                         "--set-pref", "money=750"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(events);
    std::string line;
    // Without this flag an empty or absent events file would skip the loop and pass.
    bool sawMoney = false;
    while (std::getline(in, line)) {
        if (line.find("\"name\":\"OnMoneyChanged\"") != std::string::npos) {
            sawMoney = true;
            // These are plain text searches, so they depend on the log writing its JSON with no
            // space after the colon. They apply to every OnMoneyChanged line, so no other balance
            // may appear within the half second.
            EXPECT_NE(line.find("\"kind\":\"float\""), std::string::npos) << line;
            EXPECT_NE(line.find("\"payload\":750"), std::string::npos) << line;
            EXPECT_NE(line.find("\"frame\":"), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(sawMoney);
}

struct BadArgs {
    std::vector<std::string> args;
    std::string message;
};

// gtest finds this by argument type, which is why it sits in the same namespace as BadArgs. It
// makes a failure show the command line instead of the object's bytes.
void PrintTo(const BadArgs& b, std::ostream* os) {
    for (auto& a : b.args) *os << a << ' ';
}

class BadArgumentsTest : public ::testing::TestWithParam<BadArgs> {};

TEST_P(BadArgumentsTest, PrintsUsageAndExitsWithTwo) {
    auto r = RunProgram(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Usage: hatchfield"), std::string::npos);
}

// Tests are named by index because the arguments hold characters gtest does not allow in names; a
// case added in the middle renumbers those after it. In the last case the insets take 1200 + 100 =
// 1300 pixels, and on a screen 2436 high that leaves 1136, less than the half, 1218.
INSTANTIATE_TEST_SUITE_P(Cases, BadArgumentsTest,
                         ::testing::Values(BadArgs{{"--bogus"}, "unknown option '--bogus'"},
                                           BadArgs{{"--frames"}, "--frames needs"},
                                           BadArgs{{"--frames", "ten"}, "whole number of frames"},
                                           BadArgs{{"--seconds", "-1"}, "number of seconds"},
                                           BadArgs{{"--seed", "x1"}, "--seed needs"},
                                           BadArgs{{"--set-pref", "novalue"}, "KEY=VALUE"},
                                           BadArgs{{"--data-dir", ""}, "--data-dir needs a folder"},
                                           BadArgs{{"--remote", "novalue"}, "--remote needs KEY=VALUE"},
                                           BadArgs{{"--ads", "speed=2"}, "--ads: "},
                                           BadArgs{{"--levels", "0"}, "--levels needs"},
                                           BadArgs{{"--server-time-offset", "2h"}, "--server-time-offset needs"},
                                           BadArgs{{"--safe-area", "0,44,0"}, "--safe-area needs L,T,R,B"},
                                           BadArgs{{"--safe-area", "0,-4,0,34"}, "--safe-area needs L,T,R,B"},
                                           BadArgs{{"--safe-area", "0,44,0,34,"}, "--safe-area needs L,T,R,B"},
                                           BadArgs{{"--safe-area", "0,1200,0,100"}, "at least half the screen"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(OptionsTest, ParsesEveryOption) {
    auto r = app::ParseOptions({"--headless", "--data-dir", "d", "--events", "e", "--frames", "3", "--seconds", "1.5",
                                "--seed", "9"});
    // Checked first, since the fields below mean something only after a successful parse.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.eventsFile, "e");
    EXPECT_EQ(*r.options.frames, 3);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 1.5);
    EXPECT_EQ(r.options.seed, 9u);
}

TEST(OptionsTest, SafeAreaInsetsLeaveTheDevicesSafeArea) {
    TempDir dir;
    // The four insets all differ, so a mix-up of sides cannot pass. Left 10, top 44, right 20 and
    // bottom 34 give x 10, y 34, width 1125 - 30 = 1095 and height 2436 - 78 = 2358.
    auto r = app::ParseOptions({"--headless", "--data-dir", dir.str(), "--safe-area", "10,44,20,34"});
    ASSERT_EQ(r.error, "");
    std::string error;
    // The constructor reports failure through error, so that is checked before the engine is used.
    // The folder is declared earlier and therefore outlives the game.
    app::Game game(r.options, error);
    ASSERT_EQ(error, "");
    // Pixels from the bottom-left corner, y up: the bottom inset is where the area starts.
    EXPECT_EQ(game.engine().services().device->safeArea(), (ScreenRect{10, 34, 1125 - 30, 2436 - 78}));
    EXPECT_NE(std::find(r.options.gameArgs.begin(), r.options.gameArgs.end(), "--safe-area"), r.options.gameArgs.end())
        << "a recording must keep it: the same taps land elsewhere";
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// Seed 2 once hung in its fourth battle with the enemy's creatures queued, none attacking.
TEST(AutoplayTest, EveryBattleOfALongSeededRunEnds) {
    TempDir data;
    auto r = RunProgram({"--headless", "--autoplay", "--seed", "2", "--levels", "14", "--data-dir", data.str()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("did not end"), std::string::npos) << r.output;
    // No counts are given after the comma, because this run may lose battles; it only has to
    // finish them.
    EXPECT_NE(r.output.find("Autoplay: done,"), std::string::npos) << r.output;
}

// Far into the level numbers, a player strong enough to hold the lane against the boss: while
// every pass over the levels added health to the enemy base without end, a strike still being 5,
// this battle went on past the built-in player's limit with both bases standing.
TEST(AutoplayTest, ABossFarIntoTheLevelNumbersStillEnds) {
    TempDir data;
    // The scene and CurrentLevel are set separately and have to agree. The fixtures here fit
    // rounds of ten levels: 1005 goes with Level_5_Boss as 5 does, and 20 with Level_10_Boss.
    auto r = RunProgram({"--headless", "--autoplay", "--levels", "1", "--seed", "1", "--scene", "Level_5_Boss",
                         "--set-pref", "Tutorial=1", "--set-pref", "CurrentLevel=1005", "--set-pref", "money=20000",
                         "--set-pref", "BaseHealth=9", "--set-pref", "Income=4", "--set-pref", "TurretCount=3",
                         "--set-pref", "TurretPower=7", "--data-dir", data.str()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("did not end"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done,"), std::string::npos) << r.output;
}

// A second-round boss the player loses with bricks in hand: it builds before the retry, and the
// map leads back to the same level (not to the first point of its path).
TEST(AutoplayTest, AfterADefeatWithBricksInHandThePlayerBuildsThenRetriesTheSameLevel) {
    TempDir data;
    auto r = RunProgram({"--headless", "--autoplay", "--levels", "2", "--seed", "7", "--scene", "Level_10_Boss",
                         "--set-pref", "Tutorial=1", "--set-pref", "CurrentLevel=20", "--set-pref", "resource=400",
                         "--data-dir", data.str()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const size_t lost = r.output.find("(Level_10_Boss) lost");
    ASSERT_NE(lost, std::string::npos) << "the fixture must lose its first try:\n" << r.output;
    const size_t village = r.output.find("Loaded scene Village", lost);
    // Searching from the defeat onwards skips the line that opened the first try, which has the
    // same text.
    const size_t retry = r.output.find("Autoplay: level 20 (Level_10_Boss) begins", lost);
    ASSERT_NE(retry, std::string::npos) << r.output;
    // A missing Village line gives npos and fails here too, since retry is known to be found.
    EXPECT_LT(village, retry) << r.output;
    // The retry's opening line states the bricks in hand, so a zero there means the 400 set at the
    // start, and whatever came after, were spent.
    EXPECT_NE(r.output.find("resource 0;", retry), std::string::npos) << "the bricks were not built with\n" << r.output;
}

TEST(AutoplayTest, PlaysThroughTheTutorialAndTheMapAndWinsTheFirstLevelFromAFreshStart) {
    TempDir data;
    auto events = data.path() / "events.jsonl";
    auto r = RunProgram({"--headless", "--autoplay", "--data-dir", data.str(), "--events", events.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    size_t at = 0;
    for (const char* scene : {"Tutorial_1", "Tutorial_2", "Map", "Level_1"}) {
        // Each search starts where the last scene was found, so the scenes have to appear in this
        // order, though others may come between them.
        size_t next = r.output.find(std::string("Loaded scene ") + scene, at);
        ASSERT_NE(next, std::string::npos) << scene << " not reached in order:\n" << r.output;
        at = next;
    }
    EXPECT_NE(r.output.find("Autoplay: level 1 (Level_1) won"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done, 1 won, 0 lost"), std::string::npos) << r.output;
    EXPECT_NE(ReadFile(events).find("\"name\":\"OnTutorialFinished\""), std::string::npos);
    // A plain start on the same folder shows that the finished tutorial was stored, not just
    // reported in the event log.
    r = RunProgram({"--headless", "--data-dir", data.str(), "--frames", "10"});
    EXPECT_NE(r.output.find("Loaded scene Village"), std::string::npos) << r.output;
}

// Back after two hours with a structure standing: the welcome-back panel covers the daily pop-up
// (the player once stood before it for good), and the finished structure's coin is collected.
TEST(AutoplayTest, BackAfterHoursAwayThePlayerClosesTheWelcomeBackAndCollectsItsStructure) {
    TempDir data;
    // Both runs use one folder: this one leaves the structure and the time of leaving that the
    // next run needs. The offset of 7200 seconds then makes the two hours pass at once.
    ASSERT_EQ(RunProgram({"--headless", "--autoplay", "--seed", "2", "--data-dir", data.str()}).exitCode, 0);
    auto r = RunProgram({"--headless", "--autoplay", "--seed", "2", "--server-time-offset", "7200", "--seconds",
                         "600", "--data-dir", data.str()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Offline earnings: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("OnCollected"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done, 1 won"), std::string::npos) << r.output;
}

// FNV-1a, 64 bits: simple enough to stay the same on every compiler and machine.
uint64_t Fnv1a64(const std::string& text) {
    // The standard FNV starting value, which is also the result for empty text.
    uint64_t h = 0xcbf29ce484222325u;
    // The bytes have to be unsigned. Where char is signed, one above 0x7f would be widened with
    // ones and change the upper bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        // Unsigned multiplication wraps modulo 2^64, as the algorithm requires. Mixing in the byte
        // before multiplying is what makes this FNV-1a and not FNV-1.
        h *= 0x100000001b3u;
    }
    return h;
}

std::string Hex(uint64_t v) {
    std::ostringstream s;
    // Prints the value in the form the constant is written in, so the one from a failure message
    // can be pasted. Leading zeros are dropped.
    s << "0x" << std::hex << v;
    return s.str();
}

TEST(AutoplayTest, SameSeedSameGameEventForEvent) {
    // The event log of this run, pinned. A change meant to alter what the game does updates this
    // value in the same commit (the failure prints the new one); any other change must leave it.
    constexpr uint64_t kExpectedHash = 0x54dd98bf7edfd9f8u;
    // Two separate folders give both runs a fresh start; a shared one would let the second run
    // continue from the first.
    TempDir a, b;
    auto run = [](TempDir& d) {
        return RunProgram({"--headless", "--autoplay", "--seed", "7", "--data-dir", d.str(), "--events",
                           (d.path() / "events.jsonl").string()});
    };
    ASSERT_EQ(run(a).exitCode, 0);
    ASSERT_EQ(run(b).exitCode, 0);
    std::string first = ReadFile(a.path() / "events.jsonl");
    // Two empty logs would be equal, so the size is checked before the comparison.
    EXPECT_GT(first.size(), 1000u);
    // Tells the two kinds of failure apart: a difference here means the same seed plays
    // differently from run to run, while a failure of the hash alone means the game changed but
    // still repeats itself.
    EXPECT_EQ(first, ReadFile(b.path() / "events.jsonl"));
    EXPECT_EQ(Hex(Fnv1a64(first)), Hex(kExpectedHash))
        << "the seeded game's event log changed; if that was meant, set kExpectedHash to " << Hex(Fnv1a64(first));
}

// Every won level pays its success reward (declined: the plain 200 money and 50 resource of the
// first band) and every battle opens with money for an egg.
TEST(AutoplayTest, EveryWinPaysItsRewardAndTheNextBattleStartsWithMoneyForAnEgg) {
    TempDir d;
    auto r = RunProgram({"--headless", "--autoplay", "--levels", "3", "--seed", "3", "--set-pref", "Tutorial=1",
                         "--ads", "rewardedReady=0", "--data-dir", d.str(), "--events",
                         (d.path() / "events.jsonl").string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done, 3 won, 0 lost"), std::string::npos) << r.output;

    std::ifstream in(d.path() / "events.jsonl");
    // The last balances seen. They are updated on every change, inside a win or not, so that each
    // difference covers exactly one event.
    float money = 0;
    int resource = 0, wins = 0, paidMoney = 0, paidResource = 0, startsAfterWin = 0;
    // True from a finished battle until the next one starts; only changes in that span can count
    // as a reward.
    bool won = false;
    for (std::string line; std::getline(in, line);) {
        Json e = Json::parse(line);
        const std::string name = e["name"];
        if (name == "OnGameFinished") {
            ++wins;
            won = true;
        } else if (name == "OnMoneyChanged") {
            float now = e["payload"].get<float>();
            // A rise from 340 to 540 counts, a fall from 540 to 515 does not. Exact comparison
            // works for whole balances, which a float holds exactly up to 16777216.
            if (won && now - money == 200) ++paidMoney;
            money = now;
        } else if (name == "OnResourceChanged") {
            int now = e["payload"].get<int>();
            if (won && now - resource == 50) ++paidResource;
            resource = now;
        } else if (name == "OnGameStarted" && won) {
            won = false;
            ++startsAfterWin;
        }
    }
    EXPECT_EQ(wins, 3);
    EXPECT_EQ(paidMoney, 3);
    EXPECT_EQ(paidResource, 3);
    // Two, not three: the first battle starts before any win, and none follows the last win.
    EXPECT_EQ(startsAfterWin, 2);
    // The player's own line as each battle opens: what it brings, and the cheapest egg on sale.
    std::regex begins(R"(level (\d+) \(\w+\) begins; money (\d+); resource \d+; egg (\d+))");
    int battles = 0;
    // The matches point into r.output and use the begins expression, so both have to stay
    // unchanged while the loop runs. Group 2 is the money, group 3 the egg's price.
    for (std::sregex_iterator m(r.output.begin(), r.output.end(), begins), end; m != end; ++m, ++battles)
        EXPECT_GE(std::stoi((*m)[2]), std::stoi((*m)[3])) << "level " << (*m)[1] << " opens below the cheapest egg";
    // Were the wording of that line to change, the expression would match nothing and the loop
    // would check nothing; this count catches it.
    EXPECT_EQ(battles, 3);
    EXPECT_EQ(r.output.find("RV_WheelOfFortune"), std::string::npos) << "no videos, no claims";
}

// More money never makes the practised player lose: each battle won with the lesser sum is won
// again with a hundred times as much.
struct RicherCase {
    // Also the test's name, so a scene can appear only once in the suite. It has to be the scene
    // that belongs to the level number.
    const char* scene;
    int level;
    const char* seed;
};

void PrintTo(const RicherCase& c, std::ostream* os) { *os << c.scene << " seed " << c.seed; }

class RicherPlayerTest : public ::testing::TestWithParam<RicherCase> {};

TEST_P(RicherPlayerTest, WinsWhateverItWonWithLess) {
    const RicherCase& c = GetParam();
    // Plays in a new folder at each call, so the two sums start alike but for the money. The
    // parentheses in the searched text keep Level_1 from matching Level_10.
    auto play = [&](int money) {
        TempDir d;
        auto r = RunProgram({"--headless", "--autoplay", "--levels", "1", "--seed", c.seed, "--scene", c.scene,
                             "--set-pref", "Tutorial=1", "--set-pref", "CurrentLevel=" + std::to_string(c.level),
                             "--set-pref", "money=" + std::to_string(money), "--data-dir", d.str()});
        // Has to be EXPECT: a fatal ASSERT returns without a value, which a lambda returning bool
        // does not allow.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output.find(std::string("(") + c.scene + ") won") != std::string::npos;
    };
    // The lesser sum wins in these fixtures; were it to lose, the richer run would prove nothing.
    ASSERT_TRUE(play(500)) << c.scene << " is no longer won with 500: pick a level that is";
    EXPECT_TRUE(play(50000)) << c.scene << " is lost with 50000 though won with 500";
}

INSTANTIATE_TEST_SUITE_P(Levels, RicherPlayerTest,
                         ::testing::Values(RicherCase{"Level_1", 1, "1"}, RicherCase{"Level_7", 7, "3"},
                                           RicherCase{"Level_5_Boss", 5, "2"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(AutoplayTest, WithVideosTheWinIsClaimedByVideo) {
    TempDir d;
    // The counterpart of the run with rewardedReady=0: same seed, but videos are available and
    // last one second, so the claims go through them.
    auto r = RunProgram({"--headless", "--autoplay", "--seed", "3", "--set-pref", "Tutorial=1", "--ads",
                         "rewardedReady=1", "--ads", "videoSeconds=1", "--data-dir", d.str()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Ads: rewarded video RV_WheelOfFortune shown"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Ads: rewarded video RV_WheelOfFortune rewarded"), std::string::npos);
    EXPECT_NE(r.output.find("Ads: rewarded video RV_ItemExtraPercentage rewarded"), std::string::npos);
}

}  // namespace
}  // namespace hf::test
