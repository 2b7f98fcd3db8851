/*
 * Checks recordings at two levels. The program tests record a run, replay it in another folder and
 * require the two event logs to be identical byte for byte; they also check which replays are
 * refused. The parser tests pass text straight to ParseRecording and look at the items it returns,
 * or at the line and reason it reports.
 */
#include <gtest/gtest.h>

#include "app/Recording.h"
#include "support/Program.h"

namespace hf::test {
namespace {

// The recorded run and its replay each get an empty data folder of their own.
struct RecordedRun {
    // The folders have to be declared first: members are initialised in this order, and the paths
    // below are built from them.
    TempDir played, replayed;
    std::filesystem::path recording = played.path() / "run.rec";
    std::filesystem::path events = played.path() / "events.jsonl";
    std::filesystem::path replayEvents = replayed.path() / "events.jsonl";
};

TEST(ReplayProgramTest, AReplayedAutoplayRunLogsTheSameEventsWithoutTheBuiltInPlayer) {
    RecordedRun run;
    // The --remote value changes the game but is not repeated for the replay, so the logs can
    // agree only if the recording carries it.
    auto r = RunProgram({"--headless", "--autoplay", "--levels", "2", "--seed", "2", "--remote", "EnemySpawnRate=5",
                         "--data-dir", run.played.str(), "--events", run.events.string(), "--record",
                         run.recording.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    r = RunProgram({"--replay", run.recording.string(), "--data-dir", run.replayed.str(), "--events",
                    run.replayEvents.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Autoplay"), std::string::npos) << r.output;
    const std::string played = ReadFile(run.events);
    // Shows that the run reached something worth comparing; two nearly empty logs would also
    // match.
    EXPECT_NE(played.find("\"OnGameFinished\""), std::string::npos) << "the run should have won a battle";
    // EXPECT_TRUE on the comparison keeps a failure to one line, where EXPECT_EQ would print both
    // logs.
    EXPECT_TRUE(played == ReadFile(run.replayEvents)) << "the replay's event log differs";
}

TEST(ReplayProgramTest, AReplayedScriptLogsTheSameEventsAndKeepsTheRecordedOptions) {
    RecordedRun run;
    const auto script = run.played.path() / "play.txt";
    WriteFile(script,
              "wait 3\ntap LockedSlot1\nwait 0.5\ntap SpawnerMergeSlot0\nwait 0.3\ntap SpawnerMergeSlot1\n"
              "wait 0.5\ntap StartButton\nwait 1\ndrag SpawnerMergeSlot1 SpawnerMergeSlot0\nwait 0.5\n"
              "drag SpawnerMergeSlot0 PlayerBase\nwait 4\n");
    auto r = RunProgram({"--headless", "--scene", "Level_1", "--set-pref", "money=100000", "--data-dir",
                         run.played.str(), "--script", script.string(), "--events", run.events.string(), "--record",
                         run.recording.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Nothing but the recording: scene and money come from it.
    r = RunProgram({"--replay", run.recording.string(), "--data-dir", run.replayed.str(), "--events",
                    run.replayEvents.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string played = ReadFile(run.events);
    // These two events prove that the drags in the script took effect: the first merged two slots,
    // the second dropped an egg.
    EXPECT_NE(played.find("\"OnMerge\""), std::string::npos);
    EXPECT_NE(played.find("\"OnEggDropped\""), std::string::npos);
    EXPECT_TRUE(played == ReadFile(run.replayEvents)) << "the replay's event log differs";

    // Other game-changing options would play another game; a used data folder another start.
    TempDir other;
    // Uses an empty folder, so the seed is the only reason to refuse. The next replay has no extra
    // options, which leaves the used folder as its only reason.
    r = RunProgram({"--replay", run.recording.string(), "--seed", "3", "--data-dir", other.str()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("the recording was made with '--scene Level_1 --set-pref money=100000'"),
              std::string::npos)
        << r.output;
    r = RunProgram({"--replay", run.recording.string(), "--data-dir", run.played.str()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("was recorded from a fresh start"), std::string::npos) << r.output;
}

TEST(ReplayProgramTest, ADamagedRecordingIsRefusedWithItsLine) {
    TempDir d;
    const auto file = d.path() / "bad.rec";
    WriteFile(file, "hatchfield-recording 1\nstep fixed\n3 down 10 20\n2 up 10 20\n");
    auto r = RunProgram({"--replay", file.string(), "--data-dir", d.str()});
    EXPECT_EQ(r.exitCode, 2);
    // Lines count from 1 and include the header, so the fourth is the one with frame 2. Frames may
    // repeat but not go down.
    EXPECT_NE(r.output.find(file.string() + ":4: frame 2 comes after frame 3"), std::string::npos) << r.output;
}

TEST(ReplayProgramTest, CannotBeCombinedWithAnotherSourceOfInput) {
    // No x.rec is needed, as the refusal concerns the options and not the file's content.
    auto r = RunProgram({"--replay", "x.rec", "--autoplay"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("cannot be combined with --autoplay"), std::string::npos) << r.output;
}

TEST(RecordingTest, ReadsEveryItem) {
    std::string error;
    // In the escapes, %C5%9F is the two UTF-8 bytes of one letter, %20 a space and %25 the percent
    // sign itself. An option with a value becomes two entries in gameArgs, one without a value a
    // single entry.
    auto rec = app::ParseRecording(
        "hatchfield-recording 1   # made by hand\n"
        "option --set-pref PlayerName=Ay%C5%9Fe%20K%25\n"
        "option --offline\n"
        "clock 1767225600000 180\nlanguage tr\nscreen 450 975\nstep free\ndata stored\n"
        "0 screen 450 975\n0 tick 0.016 1767225600016\n1 down 10.5 20\n1 move 11 21\n1 up 11 21\n"
        "2 back\n2 pause 1\n3 pause 0\n3 text a%20b\n3 backspace\n3 submit\n4 closead\n9 end\n",
        "r.rec", error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->gameArgs, (std::vector<std::string>{"--set-pref", "PlayerName=Ayşe K%", "--offline"}));
    EXPECT_EQ(rec->clockMs, 1767225600000);
    EXPECT_EQ(rec->offsetMinutes, 180);
    EXPECT_EQ(rec->language, "tr");
    EXPECT_FALSE(rec->fixedStep);
    EXPECT_FALSE(rec->freshData);
    // The closing end item counts as an input, which makes 13. The indexes below follow the order
    // of the lines: 1 is the tick, 2 the down, 6 the first pause and 8 the text.
    ASSERT_EQ(rec->inputs.size(), 13u);
    EXPECT_FLOAT_EQ(rec->inputs[1].dt, 0.016f);
    EXPECT_EQ(rec->inputs[1].clockMs, 1767225600016);
    EXPECT_FLOAT_EQ(rec->inputs[2].at.x, 10.5f);
    EXPECT_TRUE(rec->inputs[6].paused);
    EXPECT_EQ(rec->inputs[8].text, "a b");
    EXPECT_TRUE(rec->ended());
    EXPECT_EQ(rec->inputs.back().frame, 9);
}

struct BadRecording {
    std::string text;
    int line;
    std::string message;
};

void PrintTo(const BadRecording& b, std::ostream* os) { *os << b.text; }

class BadRecordingTest : public ::testing::TestWithParam<BadRecording> {};

TEST_P(BadRecordingTest, NamesTheLine) {
    std::string error;
    EXPECT_FALSE(app::ParseRecording(GetParam().text, "r.rec", error));
    // With a start position of 0, rfind can match only at the very beginning, so this tests that
    // the error starts with the file name and line.
    EXPECT_EQ(error.rfind("r.rec:" + std::to_string(GetParam().line) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// A std::string, not a literal, so that + can join it to the text of each case.
const std::string kHead = "hatchfield-recording 1\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordingTest,
    ::testing::Values(BadRecording{"", 1, "empty: not a recording"},
                      BadRecording{"down 1 2\n", 1, "not a recording"},
                      BadRecording{"hatchfield-recording 2\n", 1, "version 2; this build reads version 1"},
                      BadRecording{kHead + "0 down 1 nan\n", 2, "'down' needs a point"},
                      BadRecording{kHead + "0 down 1 1e999\n", 2, "'down' needs a point"},
                      BadRecording{kHead + "0 down 1\n", 2, "'down' needs a point"},
                      BadRecording{kHead + "-1 back\n", 2, "a frame number from 0"},
                      BadRecording{kHead + "99999999999999999999 back\n", 2, "is not a frame number"},
                      BadRecording{kHead + "seed 2\n", 2, "unknown header item 'seed'"},
                      BadRecording{kHead + "0 jump\n", 2, "unknown input 'jump'"},
                      BadRecording{kHead + "0 back\nseed 2\n", 3, "after the inputs began"},
                      BadRecording{kHead + "0 end\n1 back\n", 3, "an input after the end"},
                      BadRecording{kHead + "0 tick 0.02 5\n", 2, "'tick' in a recording of fixed steps"},
                      BadRecording{kHead + "step free\n0 tick -1 5\n", 3, "'tick' needs"},
                      BadRecording{kHead + "0 text a%G1\n", 2, "bad %XX escape"},
                      BadRecording{kHead + "0 text a%4\n", 2, "bad %XX escape"},
                      BadRecording{kHead + "0 pause yes\n", 2, "'pause' needs"},
                      BadRecording{kHead + "0 screen 0 100\n", 2, "above 0"},
                      BadRecording{kHead + "clock 5 99999\n", 2, "within a day"},
                      BadRecording{kHead + "option --seed 1 2\n", 2, "'option' needs"},
                      BadRecording{kHead + "option --seed x\n", 2, "--seed needs a whole number"},
                      BadRecording{kHead + "option --autoplay\n", 2, "does not change the game"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace hf::test
