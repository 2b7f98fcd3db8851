// --screenshot renders any scene of the build list without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/BuildList.h"
#include "platform/core/Scene.h"
#include "platform/render/PngFile.h"
#include "support/Program.h"

namespace hf::test {
namespace {

// gtest calls this while it builds the parameter list, before any test body runs, so a scene added
// to the build list gets its own test with no edit here.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& def : content::BuildList()) names.push_back(SceneNameFromPath(def.path));
    return names;
}

/// Runs without any display, as a server or CI would.
ProgramResult RunWithoutDisplay(const std::vector<std::string>& args) {
    // Copied into a string before the unset, because the pointer getenv returns need not outlive a
    // change to the environment.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    ::unsetenv("DISPLAY");
    auto r = RunProgram(args);
    // The environment belongs to the whole test process, so later tests would otherwise find
    // DISPLAY gone. One that was unset or empty stays unset.
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    return r;
}

class ScreenshotTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenshotTest, WritesAPngOfTheDefaultSize) {
    TempDir dir;
    auto png = dir.path() / (GetParam() + ".png");
    // No --size is passed, so the 450 x 975 checked below is the program's own default.
    auto r = RunWithoutDisplay({"--screenshot", png.string(), "--scene", GetParam(), "--seconds", "0.5"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    std::string error;
    ASSERT_TRUE(ReadPng(png, w, h, pixels, error)) << error;
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 975);
}

// The scene name becomes the end of the test name. gtest accepts letters, digits and underscores
// there and refuses duplicates, so scene names have to keep to that.
INSTANTIATE_TEST_SUITE_P(BuildList, ScreenshotTest, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return info.param; });

TEST(ScreenshotOptionsTest, ARunPausedByTheConnectivityGuardStillEndsOnTime) {
    TempDir dir;
    const auto script = dir.path() / "spin.script";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(script) << "wait 2.6\ntap SpinButton\n";  // a screen that needs the network
    auto png = dir.path() / "guard.png";
    // The tap comes after 2.6 of the 4 seconds, which leaves 1.4 for the guard's message to appear
    // and the run to end with 0.
    auto r = RunWithoutDisplay({"--screenshot", png.string(), "--scene", "Village", "--offline", "--seconds", "4",
                                "--script", script.string(), "--set-pref", "Tutorial=1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("No internet connection."), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(png));
    // Same script without a picture: the headless run has to end with 0 and show the message as
    // well.
    r = RunWithoutDisplay({"--headless", "--scene", "Village", "--offline", "--seconds", "4", "--script",
                           script.string(), "--data-dir", dir.str(), "--set-pref", "Tutorial=1"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("No internet connection."), std::string::npos) << r.output;
}

TEST(ScreenshotOptionsTest, SizeIsHonouredAndTheUsersDataIsLeftAlone) {
    TempDir dir;
    auto png = dir.path() / "small.png";
    // 300 x 650 is two thirds of 450 x 975 in both directions, so the picture keeps the default
    // shape.
    auto r = RunWithoutDisplay({"--screenshot", png.string(), "--scene", "Village", "--size", "300x650"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    std::string error;
    ASSERT_TRUE(ReadPng(png, w, h, pixels, error)) << error;
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 650);
    // With --data-dir the run uses that folder (and so shows that player's state).
    r = RunWithoutDisplay({"--screenshot", png.string(), "--data-dir", dir.str(), "--seconds", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Even a run of zero seconds has to leave its preferences in the folder it was given.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

// One command line and its outcome. An argument "@" stands for a picture path in the test's
// temporary folder, which does not exist yet when the table is built. In the table, exit code 2
// goes with a malformed or contradictory command line, 1 with an unknown scene or a path that
// cannot be written.
struct BadCase {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
};

class ScreenshotBadArgumentsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScreenshotBadArgumentsTest, SayWhatIsWrong) {
    TempDir dir;
    // A copy, since GetParam() returns a const reference and the loop below replaces "@" in place.
    auto args = GetParam().args;
    for (auto& a : args)
        if (a == "@") a = (dir.path() / "x.png").string();
    auto r = RunWithoutDisplay(args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.output;
    EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
}

// Messages are matched as parts of the output. The first one stops after "Splash,", so scenes
// listed later may change freely, while Splash has to stay first. "10x10" has the right form and
// is still refused, with the same message as "450".
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotBadArgumentsTest,
    ::testing::Values(BadCase{{"--screenshot", "@", "--scene", "Nowhere"}, 1, "no scene named 'Nowhere' (scenes: Splash,"},
                      BadCase{{"--screenshot", "@", "--size", "450"}, 2, "--size needs WxH"},
                      BadCase{{"--screenshot", "@", "--size", "10x10"}, 2, "--size needs WxH"},
                      BadCase{{"--capture", "@"}, 2, "--capture needs --frames"},
                      BadCase{{"--headless", "--frames", "3", "--capture", "@"}, 2, "this run has no window"},
                      BadCase{{"--autoplay", "--frames", "3", "--capture", "@"}, 2, "without --watch"},
                      BadCase{{"--watch"}, 2, "--watch needs --autoplay or --script"},
                      BadCase{{"--watch", "--autoplay", "--headless"}, 2, "cannot be combined with --headless"},
                      BadCase{{"--screenshot", "/nonexistent/dir/x.png"}, 1, "cannot write /nonexistent/dir/x.png"}));

}  // namespace
}  // namespace hf::test
