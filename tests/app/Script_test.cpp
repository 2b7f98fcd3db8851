/*
 * Checks action scripts at three stages: parsing the text, comparing its names with a list of
 * known objects, and playing whole scripts through the program. The first two stages call the app
 * functions directly and look at the result and the error text. The program tests write a script
 * into a temporary folder, run it headless and judge by exit code and output. In those runs, exit
 * code 2 means the script was refused before play and 1 that it stopped while playing. The same
 * folder serves as data folder, so two runs on it share the player's state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/Script.h"
#include "platform/core/Json.h"
#include "support/Program.h"

namespace hf::test {
namespace {

using app::ScriptAction;

TEST(ScriptTest, ParsesEveryActionWithDefaults) {
    std::string error;
    auto s = app::ParseScript(
        "# buy and merge\n"
        "wait 1.5\n"
        "waitfor Slot_1\n"
        "tap Slot_1   # buy\n"
        "\n"
        "press ButtonSpeed 0.4\n"
        "drag Slot_1 Slot_2\n",
        "s.txt", error);
    ASSERT_TRUE(s) << error;
    // Seven lines of text give five actions: the comment line and the empty line produce none, and
    // the comment behind the tap does no harm.
    ASSERT_EQ(s->actions.size(), 5u);
    EXPECT_EQ(s->actions[0].kind, ScriptAction::Kind::Wait);
    EXPECT_FLOAT_EQ(s->actions[0].seconds, 1.5f);
    // The script gives this waitfor no time, so 10 is the parser's default, as 0.3 is for the drag
    // below. The press carries its own 0.4.
    EXPECT_FLOAT_EQ(s->actions[1].seconds, 10.0f);
    EXPECT_EQ(s->actions[2].line, 4);
    EXPECT_FLOAT_EQ(s->actions[3].seconds, 0.4f);
    EXPECT_EQ(s->actions[4].target, "Slot_2");
    EXPECT_FLOAT_EQ(s->actions[4].seconds, 0.3f);
}

struct BadLine {
    std::string text;
    std::string message;
};

// gtest finds this by argument-dependent lookup, so it has to stay in BadLine's namespace. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.text; }

class BadScriptTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptTest, NamesTheLine) {
    std::string error;
    EXPECT_FALSE(app::ParseScript("wait 1\n" + GetParam().text + "\n", "s.txt", error));
    // rfind with position 0 can match at the very start and nowhere else, which makes this a
    // "starts with" check.
    EXPECT_EQ(error.rfind("s.txt:2: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Covers an unknown action, missing arguments, a negative time and a word where a number belongs.
// The cases are named by index because their texts contain spaces, which gtest does not allow in
// test names.
INSTANTIATE_TEST_SUITE_P(Cases, BadScriptTest,
                         ::testing::Values(BadLine{"jump Slot_1", "unknown action 'jump'"},
                                           BadLine{"wait", "'wait' needs"}, BadLine{"wait -1", "'wait' needs"},
                                           BadLine{"tap", "'tap' needs"}, BadLine{"drag Slot_1", "'drag' needs"},
                                           BadLine{"press A soon", "'press' needs"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(ScriptTest, UnknownNameIsReportedWithItsLine) {
    std::string error;
    auto s = app::ParseScript("tap Slot_1\ndrag Slot_1 Nowhere\n", "s.txt", error);
    // An unknown object is no parse error: the parser is given no list of names, so
    // CheckScriptNames compares them in a second step.
    ASSERT_TRUE(s);
    EXPECT_FALSE(app::CheckScriptNames(*s, {"Slot_1"}, error));
    EXPECT_EQ(error, "s.txt:2: no object named 'Nowhere' in any scene");
}

TEST(ScriptProgramTest, BadScriptStopsBeforeAnythingRuns) {
    TempDir data;
    auto file = data.path() / "bad.txt";
    std::ofstream(file) << "wait 0.1\ntap Nowhere\n";
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--script", file.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bad.txt:2: no object named 'Nowhere'"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Loaded scene"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

// Returns the path to pass to --script. The file is closed by then, and an earlier one of the same
// name is overwritten.
std::filesystem::path WriteScript(const TempDir& d, const std::string& name, const std::string& text) {
    auto file = d.path() / name;
    std::ofstream(file) << text;
    return file;
}

// The player's purchases on the board outlive the program: slots, the eggs in them, the socket block.
TEST(ScriptProgramTest, BoardIsRestoredWhenTheProgramStartsAgain) {
    TempDir data;
    // The first wait lets the opening curtain go, since a tap it takes would stop the run.
    // LockedSlot1 is expected before the tap so that its absence at the end proves a change.
    auto buy = WriteScript(data, "buy.txt",
                           "wait 3\n"
                           "expect LockedSlot1\n"
                           "tap LockedSlot1\n"         // buy the second spawner slot
                           "wait 0.5\n"
                           "tap SpawnerMergeSlot0\n"   // buy an egg
                           "wait 0.5\n"
                           "tap SocketBlock\n"         // buy the board expansion
                           "wait 0.5\n"
                           "expect Egg0\n"
                           "expectnot LockedSlot1\n"
                           "expectnot SocketBlock\n");
    // The money pays for all three purchases. The second run sets none and taps nothing, so what
    // it finds can come only from the shared data folder.
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--scene", "Level_1", "--set-pref", "money=100000",
                         "--script", buy.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    auto check = WriteScript(data, "check.txt",
                             "wait 1\n"
                             "expect Egg0\n"
                             "expect SpawnerMergeSlot1\n"
                             "expectnot LockedSlot1\n"
                             "expectnot SocketBlock\n");
    r = RunProgram({"--headless", "--data-dir", data.str(), "--scene", "Level_1", "--script", check.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScriptProgramTest, ATouchSomethingElseTakesStopsTheRunWithItsLine) {
    TempDir data;
    auto early = WriteScript(data, "early.txt", "tap SpawnerSlot0\n");  // the opening curtain is still down
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--scene", "Level_1", "--script", early.string()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The text ends at the opening quote, which leaves the name of whatever took the touch open.
    // Exit code 1 shows the script passed the name check and failed in play.
    EXPECT_NE(r.output.find("early.txt:1: the touch on 'SpawnerSlot0' was taken by '"), std::string::npos) << r.output;
}

TEST(ScriptProgramTest, TheReadmesExampleScriptPlays) {
    std::string text = ReadFile(hf::AssetsDir().parent_path() / "README.md");
    size_t scripts = text.find("### Scripts");
    ASSERT_NE(scripts, std::string::npos);
    // Takes the first fenced block after the heading; the 4 skips three backticks and the line
    // break. The opening fence has to be bare: with a language tag behind it, this search would
    // stop at the closing fence instead.
    size_t begin = text.find("```\n", scripts) + 4;
    size_t end = text.find("```", begin);
    TempDir data;
    auto example = WriteScript(data, "example.txt", text.substr(begin, end - begin));
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--scene", "Level_1", "--script", example.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ScriptProgramTest, AFolderIsNoScript) {
    TempDir data;
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--script", data.str()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("is a folder, not a script"), std::string::npos) << r.output;
}

TEST(ScriptProgramTest, FailedExpectationStopsTheRunWithItsLine) {
    TempDir data;
    auto check = WriteScript(data, "check.txt", "wait 1\nexpect SocketBlock\nexpectnot SocketBlock\n");
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--scene", "Level_1", "--script", check.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("check.txt:3: an active object named 'SocketBlock' is there"), std::string::npos)
        << r.output;
}

}  // namespace
}  // namespace hf::test

namespace hf::test {
namespace {

TEST(ScriptProgramTest, TheVillagesBattleButtonLeadsOverTheMapToTheCurrentLevel) {
    TempDir data;
    auto file = data.path() / "route.txt";
    // A tap that something else takes stops the run, so DailyRewardsClose is tapped before
    // MapButton. The 3 and 6 replace waitfor's default of 10.
    std::ofstream(file) << "waitfor MapButton\nwait 2.5\ntap DailyRewardsClose\ntap MapButton\nwaitfor LevelMapRoad 3\nwaitfor Board 6\n"
                           "expect StartButton\n";
    // Without --scene the run starts where the program itself does and has to reach the village on
    // its own. CurrentLevel=3 is what makes Level_3 the scene expected at the end.
    auto r = RunProgram({"--headless", "--data-dir", data.str(), "--set-pref", "Tutorial=1", "--set-pref",
                         "CurrentLevel=3", "--script", file.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Loaded scene Map"), std::string::npos);
    EXPECT_NE(r.output.find("Loaded scene Level_3"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace hf::test
