// hatchfield: the game's program. See README.md for the options.
#include <cstdio>
#include <filesystem>
#include <random>
#include <optional>
#include <string>
#include <vector>

#include "app/Frontend.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Autoplay.h"
#include "app/Recording.h"
#include "app/Script.h"
#include "content/BuildList.h"
#include "platform/core/Log.h"

namespace {

/// A fresh folder under the system's temporary folder, removed at exit.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("hatchfield-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hatchfield: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    app::Options options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    // A replay starts as its recording did, on a data folder of its own: it never plays over the
    // player's real progress.
    std::optional<app::Replayer> replay;
    std::optional<ScratchFolder> replayFolder;
    if (!options.replayFile.empty()) {
        std::string error;
        auto recording = app::LoadRecording(options.replayFile, error);
        if (!recording || !app::ApplyRecording(*recording, options, error)) {
            std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
            return 2;
        }
        if (options.dataDir.empty()) options.dataDir = replayFolder.emplace().path.string();
        if (recording->freshData && !app::DataFolderIsFresh(options.dataDir)) {
            std::fprintf(stderr,
                         "hatchfield: %s was recorded from a fresh start, but the data folder %s already holds a "
                         "game; replay it on an empty folder\n",
                         options.replayFile.c_str(), options.dataDir.c_str());
            return 2;
        }
        if (!recording->freshData)
            hf::Log::Info("Replay: " + options.replayFile +
                          " began on stored progress; it plays the same only on a copy of that data folder");
        replay.emplace(std::move(*recording));
    }
    const bool screenshot = !options.screenshotFile.empty();
    // A screenshot (headless, as every run without a window) without --data-dir starts from a
    // fresh install in a scratch folder, so it neither shows nor changes the player's data.
    std::optional<ScratchFolder> scratch;
    if (screenshot && options.dataDir.empty()) options.dataDir = scratch.emplace().path.string();
#if !HF_HAVE_SDL
    if (screenshot || !options.headless) {
        std::fprintf(stderr, "hatchfield: this build has no window or renderer; run with --headless.\n");
        return 1;
    }
#endif

    std::string error;
    // A script is checked whole before anything runs: a bad line must not half-play a game.
    std::optional<app::ScriptPlayer> script;
    if (!options.scriptFile.empty()) {
        auto parsed = app::LoadScript(options.scriptFile, error);
        if (parsed && !app::CheckScriptNames(*parsed, app::CollectSceneObjectNames(content::BuildList()), error))
            parsed.reset();
        if (!parsed) {
            std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
            return 2;
        }
        script.emplace(std::move(*parsed));
    }

    app::Game game(options, error);
    if (!error.empty()) {
        std::fprintf(stderr, "hatchfield: %s\n", error.c_str());
        return 1;
    }
    std::optional<app::Autoplay> bot;
    if (options.autoplay)
        bot.emplace(options.levels, options.newPlayer ? app::PlayerProfile::New : app::PlayerProfile::Good);
#if HF_HAVE_SDL
    if (screenshot) return app::RunScreenshot(game, options, script ? &*script : nullptr);
    if (options.windowed())
        return app::RunWindowed(game, options, script ? &*script : nullptr, bot ? &*bot : nullptr);
#endif
    return app::RunHeadless(game, options, script ? &*script : nullptr, bot ? &*bot : nullptr,
                            replay ? &*replay : nullptr);
}
