#pragma once
// The command line of `hatchfield`.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;     ///< empty: the user's data folder
    std::string eventsFile;  ///< empty: no event log
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    uint64_t seed = 1;
    /// --set-pref KEY=VALUE, applied to the store before the first scene loads.
    std::vector<std::pair<std::string, std::string>> prefs;
    /// --remote KEY=VALUE: remote-configuration values over the files.
    std::vector<std::pair<std::string, std::string>> remote;
    /// --ads NAME=VALUE: settings of the simulated ads (checked when the game starts).
    std::vector<std::string> ads;
    bool offline = false;
    /// --server-time-offset S: seconds added to the simulated server's time (a player back later).
    int64_t serverTimeOffset = 0;
    /// --dev-money AMOUNT: a developer aid that sets the money to AMOUNT when the game starts.
    std::optional<float> devMoney;
    std::string scriptFile;  ///< --script FILE
    bool autoplay = false;
    int levels = 1;          ///< --levels N: levels the autoplay player plays
    bool newPlayer = false;  ///< --player new: the built-in player plays as a newcomer
    bool watch = false;      ///< --watch: the script or the built-in player plays in the window
    /// --scene NAME: the scene of the build list to start from (default: the first).
    std::string scene;
    /// --screenshot FILE: render --scene after --seconds (default 1) of game time to a PNG, no window.
    std::string screenshotFile;
    /// --size WxH: the window's first size (logical pixels) or the screenshot's size.
    std::optional<std::pair<int, int>> size;
    /// --safe-area L,T,R,B: insets from the phone screen's edges that a notch or rounded corners
    /// take, in its pixels; none: the whole screen is safe.
    std::optional<std::array<int, 4>> safeArea;
    /// --renderer gpu|cpu: what draws the window's world (gpu falls back to cpu where it cannot).
    bool gpuRenderer = true;
    /// --capture FILE: with --frames, the window saves its last frame as a PNG.
    std::string captureFile;
    /// The options above that change what the game does with the same input (seed, preferences,
    /// remote values, ads, ...), as given: a recording keeps them and a replay must match them.
    std::vector<std::string> gameArgs;
    std::string recordFile;  ///< --record FILE
    std::string replayFile;  ///< --replay FILE

    /// How a replayed run starts, taken from its recording (no option sets these).
    struct Start {
        int64_t clockMs = 0;  ///< the wall clock, UTC milliseconds
        int offsetMinutes = 0;
        std::string language;
        float screenWidth = 0, screenHeight = 0;
    };
    std::optional<Start> start;

    /// Whether the run plays in a window: not headless, no screenshot or replay, and a script or
    /// the built-in player only when watched.
    bool windowed() const {
        return !headless && screenshotFile.empty() && replayFile.empty() &&
               ((!autoplay && scriptFile.empty()) || watch);
    }
};

struct ParseResult {
    Options options;
    std::string error;  ///< non-empty: the arguments were not understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
